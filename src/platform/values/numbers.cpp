#include "platform/values/numbers.h"

#include "platform/values/error.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace darvolex {
namespace {

constexpr int kSignificantDigits = 15;

double finite(double number)
{
    if (!std::isfinite(number))
        throw ConversionError("Overflow");
    return number;
}

/// A number's magnitude to 15 significant digits, read by decimal place.
class DecimalForm
{
public:
    explicit DecimalForm(double number)
    {
        const double magnitude = std::abs(finite(number));
        if (!readWhole(magnitude) && !readShortest(magnitude))
            readRounded(magnitude);
    }

    /// The place of the first digit before the point, 0 for a number below 1: a digit at place p counts 10^p.
    int first() const { return std::max(m_exponent, 0); }
    /// The place of the last significant digit.
    int last() const { return m_exponent - (kSignificantDigits - 1); }
    char at(int place) const
    {
        const int index = m_exponent - place;
        return index >= 0 && index < kSignificantDigits ? m_digits[size_t(index)] : '0';
    }

private:
    // A whole number below 10^15 is its own shortest text: the doubles beside it lie less than 1 away, so a text of
    // fewer digits, which is at least 1 away, reads back as another number. Most figures are whole.
    bool readWhole(double magnitude)
    {
        if (magnitude < 1 || magnitude >= 1e15 || std::trunc(magnitude) != magnitude)
            return false;
        std::array<char, kSignificantDigits> backwards{};
        int count = 0;
        for (auto whole = static_cast<std::uint64_t>(magnitude); whole != 0; whole /= 10)
            backwards[size_t(count++)] = char('0' + whole % 10);
        m_digits.fill('0');
        std::reverse_copy(backwards.begin(), backwards.begin() + count, m_digits.begin());
        m_exponent = count - 1;
        return true;
    }

    // The shortest text that reads back as the number is its 15-digit form when it has no more digits: a normal
    // double lies closer to that text than half a unit of the 15th digit. Finding it is far cheaper than rounding.
    bool readShortest(double magnitude)
    {
        if (magnitude < std::numeric_limits<double>::min())
            return false;
        std::array<char, 32> buffer{};
        const char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific).ptr;
        // The buffer now reads d[.ddd]e+xx.
        const char* mark = std::find(static_cast<const char*>(buffer.data()), end, 'e');
        const char* digit = buffer.data();
        m_digits.fill('0');
        for (std::size_t count = 0; digit != mark; ++digit) {
            if (*digit == '.')
                continue;
            if (count == m_digits.size())
                return false;
            m_digits[count++] = *digit;
        }
        readExponent(mark + 1, end);
        return true;
    }

    void readRounded(double magnitude)
    {
        std::array<char, 32> buffer{};
        const char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific,
                                        kSignificantDigits - 1)
                              .ptr;
        // The buffer now reads d.dddddddddddddde+xx.
        m_digits[0] = buffer[0];
        std::copy_n(buffer.begin() + 2, kSignificantDigits - 1, m_digits.begin() + 1);
        readExponent(buffer.data() + kSignificantDigits + 2, end);
    }

    void readExponent(const char* sign, const char* end)
    {
        std::from_chars(sign + 1, end, m_exponent);
        if (*sign == '-')
            m_exponent = -m_exponent;
    }

    std::array<char, kSignificantDigits> m_digits{};
    int m_exponent = 0;
};

/// The decimals of the shortest text that reads back as exactly this number: 0.5 has 1, 0.1 + 0.2 has 17, 1e20 has 0.
int shortestDecimals(double number)
{
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr;
    // The buffer now reads [-]d[.ddd]e[+-]xx.
    const char* mark = std::find(static_cast<const char*>(buffer.data()), end, 'e');
    const char* first = buffer.data() + (buffer[0] == '-' ? 1 : 0);
    const auto digits = static_cast<int>(mark - first) - (mark - first > 1 ? 1 : 0);
    int exponent = 0;
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, exponent);
    return std::max(0, digits - 1 - exponent);
}

/// Adds one unit of the last digit; the digits begin with a zero, which takes the last carry.
void addOne(std::string& digits)
{
    auto digit = digits.rbegin();
    for (; *digit == '9'; ++digit)
        *digit = '0';
    ++*digit;
}

/// The number rounded to `decimals`, halves away from zero, with at least `wholeDigits` digits before the point.
std::string fixedDigits(double number, std::size_t wholeDigits, std::size_t decimals)
{
    // The rounded digits are laid out once, with a zero in front that takes a carry, and copied once: figures are
    // formatted by the hundred thousand.
    const DecimalForm form(number);
    const int lowest = -static_cast<int>(decimals);
    std::string rounded(std::size_t(form.first() - lowest) + 2, '0');
    for (int place = form.first(); place >= lowest; --place)
        rounded[std::size_t(form.first() - place) + 1] = form.at(place);
    if (form.at(lowest - 1) >= '5')
        addOne(rounded);

    const std::size_t start = std::min(rounded.find_first_not_of('0'), rounded.size());
    const std::size_t significant = rounded.size() - start;
    const std::size_t count = std::max(significant, wholeDigits + decimals);
    std::string digits;
    digits.reserve(count + 2);
    if (number < 0 && significant > 0)
        digits += '-';
    digits.append(count - significant, '0');
    digits.append(rounded, start, significant);
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

QString formatDigits(double number, std::size_t wholeDigits, std::size_t decimals)
{
    const std::string digits = fixedDigits(number, wholeDigits, decimals);
    return QString::fromLatin1(digits.data(), std::ssize(digits));
}

/// Digits with an optional sign and point, read as QString reads them, without its detour through the locale.
std::optional<double> readDigits(QStringView digits)
{
    QVarLengthArray<char, 64> bytes;
    for (const QChar character : digits)
        bytes.append(char(character.unicode()));
    const char* first = bytes.begin();
    const char* last = bytes.end();
    if (first != last && *first == '+')
        ++first;
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

struct Prefix {
    std::optional<double> number;
    QStringView rest;
};

Prefix readNumber(QStringView text)
{
    qsizetype at = 0;
    const auto take = [&](char16_t first, char16_t last) {
        const bool taken = at < text.size() && text[at] >= first && text[at] <= last;
        at += taken ? 1 : 0;
        return taken;
    };
    const auto takeAll = [&](char16_t first, char16_t last) {
        while (take(first, last)) {
        }
    };

    takeAll(u' ', u' ');
    const qsizetype start = at;
    if (!take(u'-', u'-'))
        take(u'+', u'+');
    takeAll(u'0', u'9');
    take(u'.', u'.');
    takeAll(u'0', u'9');
    const std::optional<double> number = readDigits(text.sliced(start, at - start));
    takeAll(u' ', u' ');
    return {number, text.sliced(at)};
}

} // namespace

QString formatNumber(const Value& value, std::string_view pattern)
{
    const auto number = value.isNumber() ? value.number() : parseNumber(value.text());
    if (!number)
        return value.text();
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    return formatDigits(*number, point, point < pattern.size() ? pattern.size() - point - 1 : 0);
}

QString formatFixed(double number, int decimals)
{
    return formatDigits(number, 1, std::max(decimals, 0));
}

std::string fixedText(double number, int decimals)
{
    return fixedDigits(number, 1, std::max(decimals, 0));
}

double roundFixed(double number, int decimals)
{
    // Read back straight from the digits: every figure of every item is rounded so. The text's nearest double, or an
    // infinity when rounding took the largest numbers beyond the last double.
    const std::string digits = fixedDigits(number, 1, std::max(decimals, 0));
    double rounded = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), rounded).ec == std::errc::result_out_of_range)
        return std::copysign(std::numeric_limits<double>::infinity(), number);
    return rounded;
}

double Round(double number, int decimals)
{
    // Scaling a number that has no digits to lose can only change it: 7415789617.9279 times 10^7 is no whole
    // number in binary, and 1e308 times 100 is no number at all.
    if (shortestDecimals(finite(number)) <= decimals)
        return number + 0.0; // adding 0 turns -0 into 0
    // Beyond 10^308 the scale is taken in two steps: only a number below 1e-292 has that many decimals, and its
    // product with 10^decimals is a double again.
    const int first = std::min(decimals, std::numeric_limits<double>::max_exponent10);
    const double scale = std::pow(10.0, first);
    const double rest = std::pow(10.0, decimals - first);
    return finite(std::nearbyint(number * scale * rest) / rest / scale) + 0.0;
}

int toWhole(double number)
{
    const double whole = Round(number);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw ConversionError("Overflow");
    return static_cast<int>(whole);
}

QString numberText(double number)
{
    const DecimalForm form(number);
    std::string text;
    for (int place = form.first(); place >= 0; --place)
        text += form.at(place);
    int lowest = 0; // the last place that is no trailing zero
    for (int place = form.last(); place < 0 && lowest == 0; ++place)
        lowest = form.at(place) != '0' ? place : 0;
    if (lowest < 0)
        text += '.';
    for (int place = -1; place >= lowest; --place)
        text += form.at(place);
    if (number < 0)
        text.insert(0, 1, '-');
    return QString::fromLatin1(text.data(), std::ssize(text));
}

std::optional<double> parseNumber(QStringView text)
{
    const Prefix prefix = readNumber(text);
    return prefix.rest.isEmpty() ? prefix.number : std::nullopt;
}

double toNumber(QStringView text)
{
    if (const auto number = parseNumber(text))
        return *number;
    throw ConversionError(QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text));
}

double leadingNumber(QStringView text)
{
    return readNumber(text).number.value_or(0);
}

bool toFlag(QStringView text)
{
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    return text.compare(u"false", Qt::CaseInsensitive) != 0 && toNumber(text) != 0;
}

double divide(double dividend, double divisor)
{
    if (divisor == 0)
        throw ConversionError("Division by zero");
    return finite(dividend / divisor);
}

} // namespace darvolex
