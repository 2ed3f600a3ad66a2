#include "printing/print_errors.h"

#include <array>

namespace darvolex::printing {
namespace {

// These steps write their entries with two blanks before "Source"; the office knows the texts as they are.
constexpr std::array<QStringView, 12> kWideSteps{u"PictureNumPad",   u"ChangeDate",  u"MLCount",     u"MemoLine",
                                                 u"MemoLineMarking", u"GetMarkLine", u"GetItemDesc", u"GetTCUnitAHTN",
                                                 u"GetStaff",        u"PrtWN",       u"PrtWNManual", u"PrtWN2"};

bool isWide(QStringView step)
{
    return std::find(kWideSteps.begin(), kWideSteps.end(), step) != kWideSteps.end();
}

} // namespace

void PrintErrors::add(QStringView step, const Error& error)
{
    if (!m_text.isEmpty())
        m_text += u'+';
    m_text += QStringLiteral("Error : ") + error.description() + QStringLiteral(", Module : ") + step.toString()
              + (isWide(step) ? QStringLiteral(",  Source : ") : QStringLiteral(", Source : ")) + error.source();
}

} // namespace darvolex::printing
