#include "hostile_values.h"
#include "k2_fixture.h"
#include "platform/values/error.h"
#include "transmission/k2_fields.h"

#include <QSet>

#include <gtest/gtest.h>

// Every text field of a declaration, each filled in turn with a hostile text: the message keeps its segments, one per
// line, each starting with a tag that the plain declaration has.

namespace darvolex::transmission::test {
namespace {

struct Message {
    bool ok = false;
    QList<QByteArray> lines;
    QString failure;
};

Message write(const Office& office)
{
    const JobRows rows = office.rows();
    const K2Batch batch = office.makeBatch();
    K2Job job(batch, rows, QStringLiteral("J0001"));
    job.station = office.station;
    job.declarant = office.declarant;
    K2Output out;
    Message message;
    // The batch refuses a value that the file cannot carry, as it refuses a failed check.
    try {
        message.ok = writeDeclaration(job, out);
    } catch (const FieldError& error) {
        message.failure = error.description();
        return message;
    } catch (const ConversionError& error) {
        message.failure = error.description();
        return message;
    }
    message.lines = out.bytes().split('\n');
    if (message.lines.last().isEmpty())
        message.lines.removeLast();
    if (job.failure)
        message.failure = job.failure->message;
    return message;
}

// The fixture's rows of each job table, to be filled in a copy.
using Tables = std::vector<std::pair<QString, std::vector<Fields*>>>;

Tables tables(Office& office)
{
    auto all = [](std::vector<Fields>& rows) {
        std::vector<Fields*> pointers;
        for (Fields& fields : rows)
            pointers.push_back(&fields);
        return pointers;
    };
    return {{"JOBFILE", {&office.jobFile}},        {"C2DTLS", {&office.details}},    {"SMKSEA", {&office.transport}},
            {"JWRKNOTE", {&office.workNote}},      {"C2DOC", all(office.documents)}, {"C2ITEM", all(office.items)},
            {"JCONTAINE", all(office.containers)}, {"JOBTRD", all(office.traders)}};
}

QSet<QByteArray> tags(const Message& message)
{
    QSet<QByteArray> found;
    for (const QByteArray& line : message.lines)
        found.insert(line.left(3));
    return found;
}

void expectWellFormed(const Message& plain, const Message& harmless, const Message& message, const std::string& where)
{
    SCOPED_TRACE(where);
    if (!message.ok) {
        EXPECT_FALSE(message.failure.isEmpty()) << "a refused declaration says why";
        return;
    }
    if (harmless.ok) {
        EXPECT_EQ(message.lines.size(), harmless.lines.size());
    }
    const QSet<QByteArray> known = tags(plain);
    for (const QByteArray& line : message.lines) {
        ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
        const QByteArray body = line.chopped(1);
        EXPECT_TRUE(known.contains(body.left(3))) << "forged segment: " << body.toStdString();
        for (char c : body)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "control character in: " << body.toStdString();
    }
}

TEST(HostileFlatFile, EveryTextFieldKeepsTheSegments)
{
    const Message plain = write(Office());
    ASSERT_TRUE(plain.ok) << plain.failure.toStdString();
    Office probe;
    const Tables shape = tables(probe);
    for (const darvolex::test::Hostile& hostile : darvolex::test::hostileValues())
        for (std::size_t t = 0; t < shape.size(); ++t)
            for (std::size_t r = 0; r < shape[t].second.size(); ++r)
                for (const auto& [name, value] : *shape[t].second[r]) {
                    if (!value.isText())
                        continue;
                    // A code decides which segments follow: the same job with a harmless text in its place is the
                    // measure.
                    Office harmless;
                    (*tables(harmless)[t].second[r])[name] = hostile.value.isNull() ? Value("") : Value("X");
                    Office office;
                    (*tables(office)[t].second[r])[name] = hostile.value;
                    const std::string where = hostile.name + (" in " + shape[t].first + "." + name).toStdString();
                    try {
                        expectWellFormed(plain, write(harmless), write(office), where);
                    } catch (const std::exception& error) {
                        ADD_FAILURE() << where << " threw: " << error.what();
                    }
                }
}

} // namespace
} // namespace darvolex::transmission::test
