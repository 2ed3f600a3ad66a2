/*
 * Turns a fixed table of sample declarations into job rows dated back from a given day.
 * sampleJobs() walks the table in order, builds one JobRows for each entry from its header, items
 * and containers, and reachState() then replays the sending and the answer that the entry's state
 * calls for. Nothing reaches a database here: the rows are returned, and the caller writes them.
 */
#include "sample_jobs.h"

#include "sample_office.h"

namespace darvolex::office {

namespace {

// One line for each duty type and both ways of classifying goods.
const ItemLine kChips{"32-BIT MICROCONTROLLERS", "8542.31 000", "P", "", "1", 48500.00, 12000, "UNT"};
const ItemLine kPalmOil{"CRUDE PALM OIL IN BULK", "1511.10 00", "A", "A", "2", 182000.00, 50, "TNE", 0, 25};
const ItemLine kRubber{"TSNR 20 NATURAL RUBBER", "4001.22 000", "P", "", "3", 64250.50, 20000, "KGM", 5, 0.2};
const ItemLine kLogs{"DARK RED MERANTI LOGS", "4403.41.00 00", "A", "", "4", 91000.00, 120.5, "MTQ", 10, 30};

// New is never sent and Sent stops after the sending; each of the others is sent first and then
// gets its own outcome in reachState().
enum class State { New, Sent, Reset, Registered, Rejected, Queried };

struct Party {
    const char* code;
    const char* name;
};

const Party kSeriMaju{"EXP001", "SERI MAJU ELECTRONICS SDN BHD"};
const Party kPerdana{"EXP002", "PERDANA PALM OIL BHD"};
// Shares the code EXP001 with kSeriMaju under another name. The table uses this one only in the
// port branch and kSeriMaju only in the head office, so the two never meet within one branch.
const Party kBayanLepas{"EXP001", "BAYAN LEPAS PRECISION SDN BHD"};

struct SampleJob {
    int counter;
    // Refers to kHeadOffice or kPortBranch, which live as long as the program. A temporary string
    // bound here would dangle, and the reference also keeps entries from being assigned to one
    // another.
    const QString& branch;
    const char* mode;
    const char* incoterm;
    const char* currency;
    double rate;
    Party exporter;
    const char* consignee;
    const char* destination;
    const char* goods;
    std::vector<ItemLine> items;
    // Counted back from the day given to sampleJobs(). It moves the opening date but not the job
    // number, which carries today's date for every entry.
    int openedDaysAgo;
    State state;
    QStringList containers;
};

// The port branch numbers its jobs on its own, so its first jobs share the head office's numbers.
const std::vector<SampleJob> kJobs{
    {1,
     kHeadOffice,
     "1",
     "FOB",
     "USD",
     4.4725,
     kSeriMaju,
     "LION CITY TRADING PTE LTD",
     "SG",
     "ELECTRONIC COMPONENTS",
     {kChips, kRubber},
     0,
     State::New,
     {"MSCU1234566", "MSCU7654329"}},
    {2,
     kHeadOffice,
     "4",
     "CIF",
     "SGD",
     3.3150,
     kSeriMaju,
     "LION CITY TRADING PTE LTD",
     "SG",
     "MICROCONTROLLERS",
     {kChips},
     1,
     State::Sent,
     {}},
    {3,
     kHeadOffice,
     "3",
     "CFR",
     "MYR",
     1,
     kPerdana,
     "SIAM PARTS CO LTD",
     "TH",
     "NATURAL RUBBER",
     {kRubber},
     7,
     State::Reset,
     {}},
    {4,
     kHeadOffice,
     "2",
     "CNF",
     "EUR",
     4.8810,
     kPerdana,
     "SIAM PARTS CO LTD",
     "TH",
     "CRUDE PALM OIL",
     {kPalmOil},
     7,
     State::Registered,
     {}},
    {5,
     kHeadOffice,
     "5",
     "CNI",
     "JPY",
     0.0298,
     kSeriMaju,
     "LION CITY TRADING PTE LTD",
     "JP",
     "SAMPLES BY POST",
     {kChips},
     1,
     State::Rejected,
     {}},
    {6,
     kHeadOffice,
     "1",
     "CIF",
     "USD",
     4.4725,
     kPerdana,
     "LION CITY TRADING PTE LTD",
     "US",
     "MERANTI LOGS",
     {kLogs},
     7,
     State::Queried,
     {"EGHU3000012"}},
    {7,
     kHeadOffice,
     "3",
     "FOB",
     "GBP",
     5.6420,
     kSeriMaju,
     "LION CITY TRADING PTE LTD",
     "GB",
     "HAND-CARRIED SPARES",
     {kChips},
     0,
     State::New,
     {}},
    {1,
     kPortBranch,
     "1",
     "CIF",
     "USD",
     4.4725,
     kBayanLepas,
     "SIAM PARTS CO LTD",
     "TH",
     "PRECISION PARTS",
     {kChips, kPalmOil},
     0,
     State::New,
     {"ONEU5550011"}},
    {2,
     kPortBranch,
     "4",
     "FOB",
     "MYR",
     1,
     kBayanLepas,
     "SIAM PARTS CO LTD",
     "TH",
     "MICROCONTROLLERS",
     {kChips},
     1,
     State::Registered,
     {}},
};

/// The invoice is the sum of its lines, so that every job tallies and can be sent as it stands.
double invoiceValue(const std::vector<ItemLine>& items)
{
    // For the head office's first job, 48500.00 and 64250.50 give 112750.50. An empty list would
    // give 0.
    double total = 0;
    for (const ItemLine& item : items)
        total += item.amount;
    return total;
}

/// Sends the job the day it was opened; the authority answers the day after.
void reachState(JobRows& job, const SampleJob& sample, QDate opened)
{
    if (sample.state == State::New)
        return;
    job.sent(opened, "16:45");
    // An entry opened 7 days ago is answered 6 days ago. Entries opened today are all New in the
    // table, so no answer falls after today.
    const QDate answered = opened.addDays(1);
    switch (sample.state) {
    case State::Reset:
        job.reset();
        break;
    case State::Registered:
        // A head office job opened on a day written 240503 gets KL-K2-240503. Branch and opening
        // day alone make the number, so two registered entries of one branch need different
        // opening days to keep their numbers apart.
        job.registered(QString("%1-K2-%2").arg(sample.branch, opened.toString("yyMMdd")), answered);
        break;
    case State::Rejected:
        job.rejected("E0231", "TARIFF CODE NOT VALID FOR EXPORT", answered);
        break;
    case State::Queried:
        job.queried("Q01", answered);
        break;
    // Only Sent comes here and stays without an answer; New has already returned.
    default:
        break;
    }
}

} // namespace

std::vector<JobRows> sampleJobs(QDate today)
{
    std::vector<JobRows> jobs;
    for (const SampleJob& sample : kJobs) {
        const QDate opened = today.addDays(-sample.openedDaysAgo);
        // Today as six digits, then the counter padded to four: counter 7 on a day written 240510
        // gives 2405100007. Since the branches share counters, a number is unique only together
        // with its branch.
        JobRows job(today.toString("yyMMdd") + QString::number(sample.counter).rightJustified(4, '0'), sample.branch);
        job.mode(sample.mode)
            .openedOn(opened)
            .incoterm(sample.incoterm)
            .invoice(sample.currency, invoiceValue(sample.items), sample.rate)
            .exporter(sample.exporter.code, sample.exporter.name)
            .consignee(sample.consignee, sample.destination)
            .goods(sample.goods);
        for (const ItemLine& item : sample.items)
            job.item(item);
        for (const QString& container : sample.containers)
            job.container(container);
        reachState(job, sample, opened);
        jobs.push_back(std::move(job));
    }
    // Only the first entry, the head office's counter 1, carries a document. front() needs the
    // table to have at least one entry.
    jobs.front().document("811", "PERMIT-2201");
    return jobs;
}

} // namespace darvolex::office
