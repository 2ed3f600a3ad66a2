#include "database_address.h"

#include "platform/values/error.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <optional>

namespace darvolex::office {

namespace {

// The connection parameters of a PostgreSQL URL that reach the driver as they are; "host" names the server (a
// socket folder when it begins with "/") and is taken apart from them.
constexpr std::array kParameters{"sslmode",         "sslrootcert",          "sslcert",
                                 "sslkey",          "connect_timeout",      "application_name",
                                 "options",         "target_session_attrs", "keepalives",
                                 "keepalives_idle", "keepalives_interval",  "keepalives_count",
                                 "tcp_user_timeout"};

// What a URL that names none of them sets: a server that stops answering, or a network that drops, is noticed within
// about 25 seconds, whether the connection idles (three probes 5 seconds apart after 10 seconds of silence) or waits
// for what it sent to be taken (25 seconds, in milliseconds).
constexpr std::array<std::pair<const char*, const char*>, 5> kDefaultParameters{{
    {"keepalives", "1"},
    {"keepalives_idle", "10"},
    {"keepalives_interval", "5"},
    {"keepalives_count", "3"},
    {"tcp_user_timeout", "25000"},
}};

constexpr QLatin1StringView kStars("*****");

// A URL's text in three pieces, taken apart by hand so that a password is found before any parser has seen it:
// "scheme://" authority rest (path, query, fragment).
struct UrlPieces {
    QString scheme;
    QString authority;
    QString rest;
};

std::optional<UrlPieces> urlPieces(const QString& address)
{
    static const QRegularExpression urlLike(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QRegularExpressionMatch match = urlLike.match(address);
    if (!match.hasMatch())
        return std::nullopt;
    const QString after = address.mid(match.capturedLength());
    static const QRegularExpression authorityEnd(QStringLiteral("[/?#]"));
    const qsizetype end = after.indexOf(authorityEnd);
    return UrlPieces{match.captured(1), after.left(end), end < 0 ? QString() : after.mid(end)};
}

qsizetype userInfoEnd(const QString& authority)
{
    return authority.lastIndexOf('@');
}

// The first ":" of a user part, where its password begins: written as it is or percent-encoded in any number of layers
// ("%3A", "%253a"), which the driver would take as part of the user's name and send to the server.
QRegularExpressionMatch passwordSeparator(const QString& userInfo)
{
    static const QRegularExpression colon(QStringLiteral(":|%(?:25)*3a"), QRegularExpression::CaseInsensitiveOption);
    return colon.match(userInfo);
}

// The path before any query, where an "@" shows that a password with a "/" of its own cut the user part short, as
// in "clerk:pa/ss@dbhost/k2": read as it stands, that names the server "clerk" and sends it the rest.
bool pathHoldsUserPart(const UrlPieces& pieces)
{
    return pieces.authority.contains(u':') && !pieces.authority.contains(u'@')
           && pieces.rest.section(u'?', 0, 0).contains(u'@');
}

bool userPartHasPassword(const QString& authority)
{
    return passwordSeparator(authority.left(std::max<qsizetype>(userInfoEnd(authority), 0))).hasMatch();
}

// A text with every layer of percent-encoding taken off, as "%2570assword" may be meant.
QString fullyDecoded(QString text)
{
    for (QString decoded = QUrl::fromPercentEncoding(text.toUtf8()); decoded != text;
         decoded = QUrl::fromPercentEncoding(text.toUtf8()))
        text = decoded;
    return text;
}

QString decodedName(const QString& item)
{
    return fullyDecoded(item.section('=', 0, 0));
}

// The "password" keyword of a connection string of keywords and values ("host=dbhost password=secret"), as the
// driver reads one too: in any letter case or encoding, with or without blanks around its "=". It matches the text
// with its encoding taken off, and ends where the password begins.
QRegularExpressionMatch keywordPassword(const QString& decoded)
{
    static const QRegularExpression keyword(QStringLiteral("(?:^|[\\s&;])password\\s*=\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    return keyword.match(decoded);
}

bool isPasswordItem(const QString& item)
{
    return decodedName(item).compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}

// The query's items and where they lie in `rest`.
struct Query {
    qsizetype start = -1;
    qsizetype length = 0;
    QStringList items;
};

Query queryOf(const QString& rest)
{
    const qsizetype mark = rest.indexOf('?');
    if (mark < 0)
        return {};
    const qsizetype fragment = rest.indexOf('#', mark);
    const qsizetype length = (fragment < 0 ? rest.size() : fragment) - mark - 1;
    return {mark + 1, length, rest.mid(mark + 1, length).split('&')};
}

bool carriesPassword(const UrlPieces& pieces)
{
    return userPartHasPassword(pieces.authority) || pathHoldsUserPart(pieces)
           || std::ranges::any_of(queryOf(pieces.rest).items, isPasswordItem);
}

// An address without a scheme is a file's path to SQLite, but one that reads as "user:secret@host/database" or
// names a password parameter is a PostgreSQL address with its scheme left out, or mistyped.
bool schemelessCarriesPassword(const QString& address)
{
    return userPartHasPassword(address) || std::ranges::any_of(queryOf(address).items, isPasswordItem)
           || keywordPassword(fullyDecoded(address)).hasMatch();
}

bool isPostgresScheme(const QString& scheme)
{
    return scheme.compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0
           || scheme.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0;
}

// Quoted as a connection string's value: the driver adds the options to its connection string as they stand.
QString quoted(QString value)
{
    value.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
    return u'\'' + value + u'\'';
}

QString knownParameters()
{
    QStringList names;
    for (const char* name : kParameters)
        names << QString::fromLatin1(name);
    return names.join(QLatin1String(", ")) + QLatin1String(" and host");
}

QString connectOption(const QString& name, const QString& value)
{
    if (name.isEmpty())
        throw Error(QStringLiteral("The PostgreSQL URL holds a parameter without a name: the parameters are %1.")
                        .arg(knownParameters()));
    if (std::ranges::none_of(kParameters, [&](const char* known) { return name == QLatin1String(known); }))
        throw Error(QStringLiteral("The PostgreSQL URL parameter \"%1\" is unknown: the parameters are %2.")
                        .arg(name, knownParameters()));
    // The driver turns every ";" of its options into a space, inside quotes too.
    if (value.contains(u';'))
        throw Error(QStringLiteral("The PostgreSQL URL parameter \"%1\" cannot hold a \";\".").arg(name));
    return name + u'=' + quoted(value);
}

// A URL that cannot be read, or an address without its scheme, may hold a password with a "/", "?" or "#" of its
// own: all from the first ":" after any scheme to the last "@" is hidden, unless an "@" comes before that ":".
QString unreadableShown(QString address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    const qsizetype start = scheme < 0 ? 0 : scheme + 3;
    const qsizetype at = address.lastIndexOf(u'@');
    const QRegularExpressionMatch colon = passwordSeparator(address.mid(start, std::max<qsizetype>(at - start, 0)));
    if (at < 0 || !colon.hasMatch() || address.indexOf(u'@', start) < start + colon.capturedStart())
        return address;
    const qsizetype hidden = start + colon.capturedEnd();
    return address.replace(hidden, at - hidden, kStars);
}

void hidePasswordItems(QString& rest)
{
    Query query = queryOf(rest);
    for (QString& item : query.items)
        if (isPasswordItem(item))
            item = item.section('=', 0, 0) + u'=' + kStars;
    if (query.start >= 0)
        rest.replace(query.start, query.length, query.items.join(u'&'));
}

Error passwordRefused()
{
    return Error(
        QStringLiteral("A password does not belong on the command line: give it through PGPASSWORD or ~/.pgpass."));
}

} // namespace

AddressKind addressKind(const QString& address)
{
    const std::optional<UrlPieces> pieces = urlPieces(address);
    if (!pieces && schemelessCarriesPassword(address))
        throw passwordRefused();
    if (!pieces)
        return AddressKind::SqliteFile;
    if (!isPostgresScheme(pieces->scheme))
        throw Error(QStringLiteral("\"%1://\" is no known kind of database: a PostgreSQL URL begins with "
                                   "postgresql:// or postgres://, and an SQLite database is named by its file's path.")
                        .arg(pieces->scheme));
    return AddressKind::Postgres;
}

QString shownAddress(const QString& address)
{
    std::optional<UrlPieces> pieces = urlPieces(address);
    // A URL mistyped into a file's name ("postgresql:/clerk:secret@host") is shown with its user part hidden too.
    if (!pieces) {
        QString shown = unreadableShown(address);
        hidePasswordItems(shown);
        const QString decoded = fullyDecoded(shown);
        if (const QRegularExpressionMatch keyword = keywordPassword(decoded); keyword.hasMatch())
            return decoded.left(keyword.capturedEnd()) + kStars;
        return shown;
    }
    if (!carriesPassword(*pieces))
        return address;
    if (pathHoldsUserPart(*pieces))
        return unreadableShown(address);
    if (userPartHasPassword(pieces->authority)) {
        const qsizetype at = userInfoEnd(pieces->authority);
        const qsizetype end = passwordSeparator(pieces->authority.left(at)).capturedEnd();
        pieces->authority.replace(end, at - end, kStars);
    }
    hidePasswordItems(pieces->rest);
    return pieces->scheme + QLatin1String("://") + pieces->authority + pieces->rest;
}

PostgresAddress readPostgresAddress(const QString& address)
{
    const std::optional<UrlPieces> pieces = urlPieces(address);
    if (pieces ? carriesPassword(*pieces) : schemelessCarriesPassword(address))
        throw passwordRefused();
    // The driver reads its settings as C strings: a NUL would cut them short and leave a quote open.
    if (QUrl::fromPercentEncoding(address.toUtf8()).contains(QChar()))
        throw Error(QStringLiteral("A PostgreSQL URL cannot hold \"%00\"."));
    if (pieces && pieces->rest.contains(u'#'))
        throw Error(QStringLiteral("A PostgreSQL URL ends before any \"#\": its parameters follow the \"?\"."));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        throw Error(QStringLiteral("\"%1\" is no PostgreSQL URL: %2.")
                        .arg(unreadableShown(address), url.errorString().section(QLatin1String("; source was"), 0, 0)));
    PostgresAddress result{.host = url.host(QUrl::FullyDecoded),
                           .port = url.port(),
                           .user = url.userName(QUrl::FullyDecoded),
                           .database = url.path().mid(1)};
    if (result.database.isEmpty())
        throw Error(QStringLiteral("The PostgreSQL URL \"%1\" names no database.").arg(address));
    QStringList options, names;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // The driver takes the last of two values without a word: a URL that says both is refused.
        if (names.contains(name))
            throw Error(QStringLiteral("The PostgreSQL URL gives the parameter \"%1\" more than once.").arg(name));
        names << name;
        if (name == u"host")
            result.host = value;
        else
            options << connectOption(name, value);
    }
    for (const auto& [name, value] : kDefaultParameters)
        if (!names.contains(QLatin1String(name)))
            options << connectOption(QString::fromLatin1(name), QString::fromLatin1(value));
    result.connectOptions = options.join(u';');
    return result;
}

} // namespace darvolex::office
