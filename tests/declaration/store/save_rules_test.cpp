/*
 * Checks what a save refuses, warns about and writes. The first two tests call checkDeclaration on
 * a declaration in memory; the others run StoreOffice::save on a database of their own and judge
 * it by the notice and by rows read back. Comparing a snapshot from before with one from after
 * shows that a refused save left no trace. Within a test the same JobState and Declaration usually
 * go from one save to the next, so a later save works on the job that the first one created.
 */
#include "store_office.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace darvolex::declaration::store::test {
namespace {

// Adds nothing to its base but a suite name: GetParam() gives the engine, and each test opens its
// own StoreOffice on it, so no rows pass from one test to another.
class SaveRules : public darvolex::test::OnBothEngines
{
};

// One change to a declaration that would otherwise pass, with the message and the box that must
// come back.
struct CheckCase {
    const char* name;
    std::function<void(Declaration&, CheckInputs&)> change;
    const char* refusal; // empty: the save goes on
    const char* focus;
};

TEST(Checks, TheChecksBeforeConfirmationStopAtTheFirstWrongBox)
{
    // The number and the references treat blanks differently: a number of three blanks counts as
    // missing, while a general reference of one blank is accepted.
    const std::vector<CheckCase> cases{
        {"no number", [](Declaration& d, CheckInputs&) { d.jobNo = "   "; }, "Job No is mandatory...", "txtJobNo"},
        {"general reference empty", [](Declaration& d, CheckInputs&) { d.generalReferenceNo.clear(); },
         "General Exemption Reference No is mandatory...", "txtGeneralRefenceNo"},
        {"a blank is a reference", [](Declaration& d, CheckInputs&) { d.generalReferenceNo = " "; }, "", ""},
        {"sales-tax reference empty", [](Declaration& d, CheckInputs&) { d.salesReferenceNo.clear(); },
         "S/Tax Exemption Reference No is mandatory...", "txtSalesRefenceNo"},
        {"special treatment code unknown", [](Declaration&, CheckInputs& in) { in.specialTreatmentFound = false; },
         "The special treatment examption code is not exist...", "txtSTE"},
        {"unknown code without the tick",
         [](Declaration& d, CheckInputs& in) {
             // Without the tick the lookup result does not count: the same specialTreatmentFound =
             // false that is refused in the case above passes here.
             d.specialTreatment = false;
             in.specialTreatmentFound = false;
         },
         "", ""},
    };
    // Each case starts from a newly filled declaration, so a box emptied by one case cannot cause
    // the refusal of the next.
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        Declaration d = filledDeclaration("S");
        CheckInputs inputs;
        check.change(d, inputs);
        const CheckResult result = checkDeclaration(d, inputs, SaveKind::Explicit);
        // A missing refusal becomes a null QString, which Qt compares equal to "", so the accepted
        // cases need no branch of their own.
        EXPECT_EQ(result.refusal ? result.refusal->text : QString(), check.refusal);
        EXPECT_EQ(result.refusal ? result.refusal->focus : QString(), check.focus);
    }
}

TEST(Checks, TheInvoiceTallyOnlyWarnsAndTheSilentSaveChecksOnlyTheNumber)
{
    Declaration d = filledDeclaration("S");
    d.invoiceValue = "100.50";
    // The total is compared with the invoice value as a number, not as text: "100.5" matches
    // "100.50", and "100.49" gives one warning. A total of "0" gives none, although it differs
    // too.
    const auto warnings = [&](const char* total) {
        return checkDeclaration(d, {total, true}, SaveKind::Explicit).warnings.size();
    };
    EXPECT_EQ(warnings("0"), 0u);
    EXPECT_EQ(warnings("100.5"), 0u);
    EXPECT_EQ(warnings("100.49"), 1u);
    // An explicit save is refused for this empty reference, as the table above shows; the silent
    // one lets it through.
    d.generalReferenceNo.clear();
    EXPECT_FALSE(checkDeclaration(d, {"1", false}, SaveKind::Silent).refusal);
}

// A job sent since the editor opened is refused; a reset one keeps the count of its transmissions.
TEST_P(SaveRules, TheSendStateIsReadAgainInsideTheSave)
{
    StoreOffice office(GetParam());
    Declaration d = filledDeclaration("S");
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());

    // The row changes behind the editor's back: `state` and `d` still date from the first save, so
    // only a fresh read of the row can reveal the send.
    office.job.execute("UPDATE C2DTLS SET SENDING = 1, SEND_COUNT = 1");
    const QStringList sent = office.snapshot();
    const SaveResult refused = office.save(state, d);
    EXPECT_EQ(refused.notice->text, "Sent or Registered Job is not allowed to edit...");
    EXPECT_EQ(office.snapshot(), sent);

    // Flag cleared, count kept: the job may be saved again, and the count of 2 must survive
    // although the editor never saw it.
    office.job.execute("UPDATE C2DTLS SET SENDING = 0, SEND_COUNT = 2");
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(office.rows("SELECT SENDING, SEND_COUNT FROM C2DTLS"), QStringList{"SENDING=0|SEND_COUNT=2"});
}

TEST_P(SaveRules, AViewWindowAndAnUnreadableBoxWriteNothing)
{
    StoreOffice office(GetParam());
    // Taken before the first attempt and compared after the last refusal, so one comparison covers
    // them all. The snapshot includes the job counter, so a refused save may not use up a number
    // either.
    const QStringList empty = office.snapshot();
    Declaration d = filledDeclaration("S");
    JobState view = newJobState();
    view.ViewOnly = true;
    EXPECT_EQ(office.save(view, d, SaveKind::Silent).outcome, SaveResult::Outcome::Refused);

    // Each entry that the store cannot take is refused, naming the box that holds it, and nothing is written.
    const std::vector<std::tuple<const char*, std::function<void(Declaration&)>, const char*>> unreadable{
        {"S", [](Declaration& e) { e.weight = "12,5"; }, "txtWeight"},
        {"S", [](Declaration& e) { e.charges[2].amount = "1O"; }, "txtWNote(2)"},
        {"S", [](Declaration& e) { e.charges[1].rate = "rate"; }, "txtWNote(9)"},
        {"S", [](Declaration& e) { e.charges[0].currency = "MYRX"; }, "txtWCurr(0)"},
        {"S", [](Declaration& e) { e.overseas.name = QString(36, 'N'); }, "txtTrader(7)"},
        {"S", [](Declaration& e) { e.page(TransportPage::Sea).vesselId = "VESSEL0001"; }, "txtVesselID"},
        {"L", [](Declaration& e) { e.page(TransportPage::Road).station = "KLIA"; }, "txtSalesStationTypeL"},
        {"M", [](Declaration& e) { e.page(TransportPage::Other).jk78No = "1234567"; }, "txtJK(2)"},
    };
    // One state serves all the refused saves and then the successful one at the end, so a refusal
    // must leave it fit for a new job.
    JobState state = newJobState();
    for (const auto& [mode, spoil, box] : unreadable) {
        Declaration spoilt = filledDeclaration(mode);
        spoil(spoilt);
        const SaveResult result = office.save(state, spoilt);
        EXPECT_EQ(result.outcome, SaveResult::Outcome::Refused) << box;
        // An assertion rather than an expectation, because the next lines dereference the notice.
        ASSERT_TRUE(result.notice) << box;
        EXPECT_EQ(result.notice->focus, box);
        EXPECT_TRUE(result.notice->text.contains(box)) << result.notice->text.toStdString();
    }
    // Only the start of the text is compared, as the message also names the box.
    d.weight = "12,5";
    const SaveResult notNumber = office.save(state, d);
    EXPECT_TRUE(notNumber.notice->text.startsWith("Only Number Allowed..."));
    EXPECT_EQ(notNumber.notice->title, "Warning");
    // The weight is emptied first, so that the 16-character job number is the only entry left to
    // refuse.
    d.weight = "";
    d.jobNo = "K2-0123456789ABC";
    EXPECT_EQ(office.save(state, d).notice->focus, "txtJobNo");
    EXPECT_EQ(office.snapshot(), empty);
    // The apostrophe would end the literal if the number were pasted into the SQL text; the save
    // has to store it all the same.
    d.jobNo = "K2'001";

    // An emptied number box stores 0.
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(office.job.scalar("SELECT WEIGHT FROM C2DTLS").number(), 0);
}

// Post shares the other modes' page, so its station is that page's box; the save keeps it, trimmed, as the job's.
TEST_P(SaveRules, TheSendStationComesFromThePageOfTheMode)
{
    StoreOffice office(GetParam());
    Declaration d = filledDeclaration("M");
    // Three different stations show which one was taken: "SEA" would be the wrong page and "OLD"
    // the value from before the save.
    d.page(TransportPage::Sea).station = "SEA";
    d.page(TransportPage::Other).station = " KLA ";
    d.jobSendStation = "OLD";
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(d.jobSendStation, "KLA");
    EXPECT_EQ(office.job.scalar("SELECT SEND_STATION FROM C2DTLS").text(), "KLA");
}

TEST_P(SaveRules, EverySaveWritesOneActivityRowWithItsText)
{
    StoreOffice office(GetParam(), 0);
    Declaration d = filledDeclaration("S");
    d.jobNo = "N1";
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    ASSERT_TRUE(office.save(state, d).saved());
    // A new number on the same state renames the job instead of creating another, so the third
    // text names both numbers and says modified.
    d.jobNo = "N2";
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(office.rows("SELECT USER_ID, DESC1, DESC2 FROM ACTIVITY"),
              (QStringList{
                  "USER_ID=CLERK1|DESC1=Job No : N1 is successfully created.|DESC2=V2 Orad Arura",
                  "USER_ID=CLERK1|DESC1=Job No : N1 is successfully modified.|DESC2=V2 Orad Arura",
                  "USER_ID=CLERK1|DESC1=Job No : N2, Old Job No : N1 is successfully modified.|DESC2=V2 Orad Arura"}));
}

// Runs each TEST_P above once per engine; without it they would have no parameter to run with.
DARVOLEX_ON_BOTH_ENGINES(SaveRules);

} // namespace
} // namespace darvolex::declaration::store::test
