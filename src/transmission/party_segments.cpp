/*
 * Writes the parties of a declaration, namely agent, traders, shipping agent, declarant and
 * claimant, and the claimant's amount, currency and date lines. Agents and traders share
 * writeParty(), which a PartySource table tells which columns to read and which checks to apply.
 * The declarant and the claimant have layouts of their own and write their lines directly. Rows
 * come either from the job itself or from the batch's master tables, and a master row that is not
 * found mostly means that the party is left out.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::transmission {

namespace {

// Where a party's code, name and address come from, and the checks on them. A party without a code column has 17
// blanks for a code; one without address columns gets no address lines.
struct PartySource {
    const char* codeColumn;
    const char* nameColumn;
    // Only the first entry is tested to see whether the party has an address, so give either four
    // columns or none.
    std::array<const char*, 4> addressColumns;
    // Just the first two address lines are compulsory; the third and fourth may be empty and have
    // no check here.
    Check code, name, address1, address2;
    /// The name and the four address lines as the clerk types them into the job; none for a party of the master
    /// tables.
    std::array<TextCheck, 5> texts{};
    /// The master table of a party that the office keeps there, named where it holds a letter the file cannot carry.
    const char* table = nullptr;
    /// The code as the clerk types it; none where it comes from a master table or is not sent.
    TextCheck codeText{};
};

constexpr std::array<const char*, 4> kAddress{"ADDRESS1", "ADDRESS2", "ADDRESS3", "ADDRESS4"};

// No texts are given, as these values come from a master table; the table's name goes to
// K2Output::write() with each line instead.
constexpr PartySource kForwardingAgent{
    "AUTH_CODE",           "NAME", kAddress,          checks::AgentCode, checks::CompanyName, checks::AgentAddress1,
    checks::AgentAddress2, {},     "the trader table"};
constexpr PartySource kBranchAgent{"AGENT_CODE",
                                   "CTRL_CHAR",
                                   kAddress,
                                   checks::ProfileRocNo,
                                   checks::CompanyName,
                                   checks::ProfileAddress1,
                                   checks::ProfileAddress2,
                                   {},
                                   "the branch profile"};
constexpr PartySource kLocalTrader{
    "ROC_NO",
    "NAME",
    kAddress,
    checks::LocalRocNo,
    checks::LocalName,
    checks::LocalAddress1,
    checks::LocalAddress2,
    {texts::LocalName, texts::LocalAddress1, texts::LocalAddress2, texts::LocalAddress3, texts::LocalAddress4},
    nullptr,
    texts::LocalRocNo};
// With no code column the code is neither read nor required, and the NAD line carries blanks in
// its place.
constexpr PartySource kOverseasTrader{nullptr,
                                      "NAME",
                                      kAddress,
                                      {},
                                      checks::OverseasName,
                                      checks::OverseasAddress1,
                                      checks::OverseasAddress2,
                                      {texts::OverseasName, texts::OverseasAddress1, texts::OverseasAddress2,
                                       texts::OverseasAddress3, texts::OverseasAddress4}};
// The empty address list leaves null column names, so writeParty() stops after the NAD line.
constexpr PartySource kShippingAgent{"AUTH_CODE", "NAME", {}, checks::ShippingAgentRocNo, checks::ShippingAgentName,
                                     {},          {},     {}, "the trader table"};

enum class Form { Full, Short };

QString field(const Row& row, const char* column)
{
    // A null column must not reach Row::text(), hence the test; it reads as an empty field.
    return column ? row.text(column) : QString();
}

// The party's NAD line and, where it has an address, its NADA and NADB lines, each after its checks. The short form
// names the party by its code alone.
bool writeParty(K2Job& job, K2Output& out, const char* qualifier, const PartySource& source, const Row& row,
                const QString& codePrefix = {}, Form form = Form::Full)
{
    const QString code = field(row, source.codeColumn);
    const QString name = field(row, source.nameColumn);
    // The name is required in the short form too, although that form does not send it. The code is
    // required only where the source has a column for it.
    if ((source.codeColumn && job.missing(code, source.code)) || job.missing(name, source.name)
        || job.unsendable(code, source.codeText) || job.unsendable(name, source.texts[0]))
        return false;
    if (form == Form::Short) {
        out.write(K2Line(QStringLiteral("NAD")) << qualifier << PadRight(code, 17), source.table);
        return true;
    }
    // The prefix shares the 17 places of the code: prefix "B" and code "1234" are padded together
    // as "B1234". The code was tested without its prefix, so a prefix alone cannot pass for a
    // code.
    out.write(K2Line(QStringLiteral("NAD")) << qualifier << PadRight(codePrefix + code, 17) << "109"
                                            << "199" << PadRight(name, 35),
              source.table);
    if (!source.addressColumns[0])
        return true;
    std::array<QString, 4> address;
    for (size_t i = 0; i < address.size(); ++i)
        address[i] = field(row, source.addressColumns[i]);
    // The NAD line is already written when an address check fails here; the false returned is what
    // stops the batch.
    if (job.missing(address[0], source.address1) || job.missing(address[1], source.address2))
        return false;
    // Slot 0 of the texts belongs to the name, so address line i uses slot i + 1.
    for (size_t i = 0; i < address.size(); ++i)
        if (job.unsendable(address[i], source.texts[i + 1]))
            return false;
    out.write(K2Line(QStringLiteral("NADA")) << PadRight35(address[0]) << PadRight35(address[1]), source.table);
    out.write(K2Line(QStringLiteral("NADB")) << PadRight35(address[2]) << PadRight35(address[3]), source.table);
    return true;
}

} // namespace

bool WriteAgentSegments(K2Job& job, K2Output& out)
{
    const Value& ediAgent = job.batch.settings.ediAgent;
    // Blank and "no" both read as a false flag, so blank is tested apart: a setting left blank
    // gives the full form, and only an explicit "no" gives the short one.
    const Form form = !ediAgent.isBlank() && !ediAgent.flag() ? Form::Short : Form::Full;
    if (job.batch.settings.forwardingAgent) {
        const Row* agent = job.batch.traders.find(job.rows.details->text(QStringLiteral("AGENTS")));
        // An agent code that the trader table does not hold writes nothing and still succeeds; the
        // job goes on without an agent line.
        return !agent || writeParty(job, out, "AE ", kForwardingAgent, *agent, {}, form);
    }
    // The same holds for a branch without a profile.
    return !job.batch.profile || writeParty(job, out, "AE ", kBranchAgent, *job.batch.profile, {}, form);
}

bool WriteTraderSegments(K2Job& job, K2Output& out)
{
    // Lines follow the order of the trader rows. A row whose category is neither "1" nor "2" is
    // passed over.
    for (const Row& trader : job.rows.traders) {
        const QString category = trader.text(QStringLiteral("CATEGORY"));
        if (category == u"2") {
            // The organisation type is not in the job's own trader row; it is looked up in the
            // master table by the L_TRADER code of the job file and becomes the code's prefix. A
            // trader unknown there goes out with no prefix and without the check on the type.
            const Row* known = job.batch.traders.find(job.rows.jobFile->text(QStringLiteral("L_TRADER")));
            const QString organisation = known ? known->text(QStringLiteral("ORG_TYPE")) : QString();
            if ((known && job.missing(organisation, checks::LocalOrgType))
                || !writeParty(job, out, "CZ ", kLocalTrader, trader, organisation))
                return false;
        } else if (category == u"1" && !writeParty(job, out, "CN ", kOverseasTrader, trader)) {
            return false;
        }
    }
    return true;
}

bool WriteShippingAgentSegments(K2Job& job, K2Output& out)
{
    // Only a sea job with its sea row has a shipping agent; for others there is nothing to write,
    // which counts as success.
    if (job.transportMode != u"1" || !job.rows.sea)
        return true;
    const Row* agent = job.batch.traders.find(job.rows.sea->text(QStringLiteral("SHIP_AGENT")));
    // Unlike the forwarding agent, a shipping agent that is not in the trader table fails the job.
    if (!agent)
        return job.fail(checks::ShippingAgent);
    return writeParty(job, out, "SA ", kShippingAgent, *agent);
}

bool WriteDeclarantSegments(K2Job& job, K2Output& out)
{
    if (job.missing(job.declarant, checks::Declarant))
        return false;
    const Row* staff = job.batch.staff.find(trim(job.declarant));
    // A declarant must be named, but one who is not in the staff table gets no RFF or CTA line and
    // does not fail the job.
    if (!staff)
        return true;
    const QString level = staff->text(QStringLiteral("LEVEL"));
    if (job.missing(level, checks::DeclarantLevel))
        return false;
    out.write(K2Line(QStringLiteral("RFF")) << "SSS" << PadRight35(level), "the staff table");
    const QString nric = staff->text(QStringLiteral("NRIC"));
    const QString name = staff->text(QStringLiteral("NAME"));
    // Tested after the RFF line is out, so a failure here leaves that line in the output.
    if (job.missing(nric, checks::DeclarantNric) || job.missing(name, checks::DeclarantName))
        return false;
    out.write(K2Line(QStringLiteral("CTA")) << "AG " << PadRight(nric, 17) << PadRight35(name), "the staff table");
    return true;
}

bool WriteClaimantSegments(K2Job& job, K2Output& out)
{
    const Row& details = *job.rows.details;
    // The flag governs the claimant's three lines alone; the amount, currency and date lines below
    // are written for every job that gets that far.
    if (details.flag(QStringLiteral("CLAIM"))) {
        const QString company = details.text(QStringLiteral("CLAIM_COMP"));
        const QString status = details.text(QStringLiteral("CLAIM_STATUS"));
        const QString nric = details.text(QStringLiteral("CLAIM_NRIC"));
        // The company is the one compulsory field of a claimant. The name, status and NRIC may be
        // empty and are tested only for text that cannot be sent.
        if (job.missing(company, checks::ClaimantCompany) || job.unsendable(company, texts::ClaimantCompany)
            || job.unsendable(details.text(QStringLiteral("CLAIM_NAME")), texts::ClaimantName)
            || job.unsendable(status, texts::ClaimantStatus) || job.unsendable(nric, texts::ClaimantNric))
            return false;
        out.write(K2Line(QStringLiteral("NAD")) << "CC " << QString(17, u' ') << "109"
                                                << "199" << PadRight35(company));
        out.write(K2Line(QStringLiteral("RFFB")) << "CCC" << PadRight35(status));
        out.write(K2Line(QStringLiteral("CTA"))
                  << "AM " << PadRight(nric, 17) << PadRight35(details.text(QStringLiteral("CLAIM_NAME"))));
    }
    const QString currency = details.text(QStringLiteral("AMT_CURR"));
    if (job.unsendable(currency, texts::AmountCurrency))
        return false;
    // REC_AMT is converted with two decimals and AMT_RATE below with four; the column name is
    // passed along to identify the field.
    out.write(K2Line(QStringLiteral("MOA"))
              << "172"
              << impliedDecimal(details.value(QStringLiteral("REC_AMT")).number(), 2, QStringLiteral("REC_AMT")));
    out.write(K2Line(QStringLiteral("CUX"))
              << "5  " << PadRight(currency, 3)
              << impliedDecimal(details.value(QStringLiteral("AMT_RATE")).number(), 4, QStringLiteral("AMT_RATE"))
              << "MAL");
    // The date is the job's own time, not a column of the claim, so it is written without a check.
    out.write(K2Line(QStringLiteral("DTMC")) << "134" << PadRight35(formatDate(Value(job.now), u"yyyyMMdd")) << "102");
    return true;
}

} // namespace darvolex::transmission
