#pragma once

#include <QString>

// Checks of the codes that clerks type: container numbers and the layouts of tariff, HS and AHTN codes in the masked
// code boxes. They report nothing; the caller decides what to tell the clerk.

namespace darvolex {

/// What an empty masked code box holds.
inline constexpr QStringView kBlankTariffCode = u"    .      "; // "####.## ###"
inline constexpr QStringView kBlankHSCode = u"    .     ";      // "####.## ##"
inline constexpr QStringView kBlankAHTNCode = u"    .  .     "; // "####.##.## ##"

/// True when the last character is the check digit of the ones before it (ISO 6346 for an 11-character number).
/// At least 10 characters, capital letters and digits only; nothing is trimmed.
bool IsValidContainerNo(QStringView text);

/// The check-digit value of a capital letter or a digit; -1 for every other character.
int ContainerCharValue(QChar character);

/// Each trims `code` in place. The Normalize forms give the code when it has its box's layout and the box's blank
/// otherwise; the Check forms give the code or the empty text.
QString NormalizeTariffCode(QString& code);
/// The layout follows the session's tariff variant (NewAHTN).
QString NormalizeHSCode(QString& code);
/// The AHTN layout for the code type "A" under the newer tariff; the tariff-code layout for everything else.
QString CheckHSCodeByType(QString& code, const QString& codeType);
QString CheckTariffCode(QString& code);

} // namespace darvolex
