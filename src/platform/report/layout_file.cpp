/*
 * Reads a layout file into a tree of nodes and has it sorted and checked. Lines are first split
 * into keyword, arguments and options, with included files spliced in where they are named. The
 * flat list is then nested by indent alone, and the top-level nodes are filed into the layout
 * before its blocks are checked. A node gets its file name and line number before its text is
 * parsed, so an error in any of these steps can name the place.
 */
#include "platform/report/layout.h"
#include "platform/report/layout_check.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace darvolex::layout {

namespace {

// The first file has depth 0 and a file at depth 16 may not include another, so a chain holds at
// most 16 includes. A file that includes itself ends there instead of recursing without limit.
constexpr int kIncludeDepth = 16;

/// A line as read, before it is placed in the tree.
struct Line {
    int indent = 0;
    Node node;
};

// Reads a single line. It holds a view of the text and a reference to the node, so both must
// outlive it; the node serves to name the place in errors.
class LineReader
{
public:
    LineReader(const Node& where, QStringView text)
        : m_where(where)
        , m_text(text)
    {
    }

    std::vector<Arg> words(QHash<QString, QString>& options)
    {
        std::vector<Arg> args;
        while (skipBlanks()) {
            // Tested where a word begins, so a # inside quotes or in the middle of a word is kept.
            if (m_text[m_at] == u'#')
                break;
            if (m_text[m_at] == u'"') {
                args.push_back({quoted(), true});
                continue;
            }
            const QString word = bare();
            // size=9 gives the option size the value 9. With if="{A}" the word stops at the quote
            // as if=, and quoted() reads the value. An option given twice keeps the later value.
            const qsizetype equals = word.indexOf(u'=');
            if (equals < 0 || !isOption(QStringView(word).left(equals))) { // a link of a subreport, A=B
                args.push_back({word, false});
            } else if (equals + 1 == word.size() && m_at < m_text.size() && m_text[m_at] == u'"') {
                options.insert(word.left(equals), quoted());
            } else {
                options.insert(word.left(equals), word.mid(equals + 1));
            }
        }
        return args;
    }

private:
    bool skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
        return m_at < m_text.size();
    }

    // The caller has skipped blanks and handled a leading quote, so at least one character is
    // taken and the loop in words() moves on. A quote straight after = is left to the caller;
    // after other characters, as in ab"c", it is an error.
    QString bare()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !m_text[m_at].isSpace() && m_text[m_at] != u'"')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == u'"' && !m_text.sliced(start, m_at - start).endsWith(u'='))
            m_where.fail(QStringLiteral("a quote inside the word \"%1\"").arg(m_text.sliced(start, m_at - start)));
        return m_text.sliced(start, m_at - start).toString();
    }

    /// The text between quotes, its escapes kept for the text reader; only \" and \\ matter here.
    QString quoted()
    {
        QString text;
        // Starts on the opening quote and returns with m_at behind the closing one. A backslash is
        // copied along with the character after it, so "a\"b" does not end at its inner quote,
        // while "a\\" does end at its last.
        for (++m_at; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (c == u'"') {
                ++m_at;
                return text;
            }
            text += c;
            if (c == u'\\' && m_at + 1 < m_text.size())
                text += m_text[++m_at];
        }
        m_where.fail(QStringLiteral("the text has no closing quote"));
    }

    const Node& m_where;
    QStringView m_text;
    qsizetype m_at = 0;
};

// Refuses a tab before the first word, as it has no fixed worth in blanks. Empty and comment lines
// are measured too, so a leading tab fails there as well.
int indentOf(const Node& where, QStringView text)
{
    int indent = 0;
    for (const QChar c : text) {
        if (c == u'\t')
            where.fail(QStringLiteral("indent with blanks, not tabs"));
        if (c != u' ')
            break;
        ++indent;
    }
    return indent;
}

/// The file of that name in any letter case: layouts are named as offices on case-blind file systems wrote them.
QString existingPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    // Name filters ignore letter case by default. With no match, or several that differ in case,
    // the path comes back as given and is then reported as not found. The folder part is not
    // matched this way.
    const QStringList matches = info.dir().entryList({info.fileName()}, QDir::Files);
    return matches.size() == 1 ? info.dir().filePath(matches.front()) : path;
}

void readLines(const QString& wanted, int baseIndent, int depth, std::vector<Line>& out)
{
    const QString path = existingPath(wanted);
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("The report layout %1 cannot be opened: %2").arg(path, file.errorString()),
                    "Report");
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xfeff))) // saved by an editor that marks UTF-8
        content.remove(0, 1);
    const QStringList texts = content.split(u'\n');
    for (int number = 0; number < texts.size(); ++number) {
        Line line;
        line.node.file = name;
        line.node.line = number + 1;
        const QString& text = texts[number];
        // Under an include at indent 4, a line indented by 2 in the included file counts as 6, so
        // it nests as if written in place.
        line.indent = baseIndent + indentOf(line.node, text);
        line.node.args = LineReader(line.node, text).words(line.node.options);
        if (line.node.args.empty())
            continue;
        if (line.node.args.front().quoted)
            line.node.fail(QStringLiteral("a line begins with a keyword, not a text"));
        line.node.keyword = line.node.args.front().text;
        // The keyword leaves the arguments, so texts() and words() see what follows it.
        line.node.args.erase(line.node.args.begin());
        if (line.node.keyword != u"include") {
            out.push_back(std::move(line));
            continue;
        }
        const QStringList included = line.node.texts();
        // The second test catches a bare word beside the file name, which texts() would pass over.
        if (included.size() != 1 || line.node.args.size() != 1)
            line.node.fail(QStringLiteral("include takes one file name in quotes"));
        if (depth >= kIncludeDepth)
            line.node.fail(QStringLiteral("includes nest too deep; does a file include itself?"));
        // Looked up from the folder of the file being read, so nested includes are relative to
        // their own place. The test below lets the error name the include line.
        const QString target = existingPath(QFileInfo(path).dir().filePath(localPath(included.front())));
        if (!QFileInfo::exists(target))
            line.node.fail(QStringLiteral("the included file %1 does not exist").arg(included.front()));
        readLines(target, line.indent, depth + 1, out);
    }
}

/// Places lines[at..] with an indent deeper than `parentIndent` below their parent.
std::vector<Node> nest(std::vector<Line>& lines, std::size_t& at, int parentIndent)
{
    // All levels share at: the recursion moves it past the deeper lines, and this loop goes on
    // with the next sibling. Indents 0, 4, 4, 2 fail at the 2, which is deeper than 0 but not the
    // 4 its siblings set.
    std::vector<Node> nodes;
    int indent = -1;
    while (at < lines.size() && lines[at].indent > parentIndent) {
        Line& line = lines[at];
        if (indent < 0)
            indent = line.indent;
        if (line.indent != indent)
            line.node.fail(QStringLiteral("the indent does not match the lines above"));
        // Has to come before the recursion, which would otherwise meet this same line, find it no
        // deeper than itself and return no children.
        ++at;
        line.node.children = nest(lines, at, indent);
        nodes.push_back(std::move(line.node));
    }
    return nodes;
}

} // namespace

Layout Layout::read(const QString& path)
{
    std::vector<Line> lines;
    readLines(path, 0, 0, lines);
    std::size_t at = 0;
    Layout layout;
    layout.path = path;
    // A parent indent of -1 lies below any real one, so the top level uses up all lines.
    for (Node& node : nest(lines, at, -1))
        takeSetting(layout, std::move(node));
    checkBlocks(layout);
    return layout;
}

QStringList Node::texts() const
{
    QStringList texts;
    for (const Arg& arg : args) {
        if (arg.quoted)
            texts.append(arg.text);
    }
    return texts;
}

QStringList Node::words() const
{
    QStringList words;
    for (const Arg& arg : args) {
        if (!arg.quoted && !isFlag(arg.text))
            words.append(arg.text);
    }
    return words;
}

bool Node::flag(QStringView name) const
{
    // A quoted "bold" is text, not a flag. A name asked for here should also be known to isFlag(),
    // or words() returns it as well.
    return std::any_of(args.begin(), args.end(), [&](const Arg& arg) { return !arg.quoted && arg.text == name; });
}

double Node::number(const QString& name, double fallback) const
{
    if (!options.contains(name))
        return fallback;
    bool ok = false;
    const double value = options.value(name).toDouble(&ok);
    // 12.5 passes; 12,5, -1 and the empty value left by size= throw.
    if (!ok || value < 0)
        fail(QStringLiteral("%1= takes a number, not \"%2\"").arg(name, options.value(name)));
    return value;
}

void Node::fail(const QString& message) const
{
    // The message goes in last, so a %1 that it quotes from the layout is not taken for a place
    // marker.
    throw Error(QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(message), "Report");
}

} // namespace darvolex::layout
