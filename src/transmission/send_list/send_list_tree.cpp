#include "transmission/send_list/send_list_tree.h"

#include "platform/values/text.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::transmission {

namespace {

using data::ColumnType;

// Texts that come from the database are held whole, whatever their length; only the clerk's two codes have sizes.
const std::vector<data::ColumnDef> kRootColumns{
    {"Key", ColumnType::Integer},
    {"Pick", ColumnType::Boolean},
    {"Job_No"},
    {"Open_Date"},
    {"Declarant", ColumnType::Text, 8},
    {"Station", ColumnType::Text, 3},
    {"Status"},
    {"Msg_Type"},
    {"Consignee"},
    {"Consignor"},
    {"TrptMode"},
    {"Exp_Date"},
    {"Pack_Qty", ColumnType::Number},
    {"Pack_Type"},
    {"Weight", ColumnType::Number},
    {"WT_Unit"},
    {"Volume", ColumnType::Number},
    {"VOL_Unit"},
    {"Good_Desc1"},
    {"Good_Desc2"},
    {"Duty", ColumnType::Number},
};

const std::vector<data::ColumnDef> kResponseColumns{
    {"Job_No"}, {"AA_REGNo"}, {"Pro_Date"}, {"Pro_Time", ColumnType::Date}, {"Msg_Type"}, {"Key"},
};

struct Copied {
    const char* column;
    const char* field;
};

constexpr std::array kCopied{
    Copied{"Job_No", "JOB_NO"},         Copied{"Declarant", "DECLARANT"}, Copied{"Pack_Qty", "PACK_QTY"},
    Copied{"Pack_Type", "PACK_TYPE"},   Copied{"Weight", "WEIGHT"},       Copied{"WT_Unit", "WT_UNIT"},
    Copied{"Volume", "VOLUME"},         Copied{"VOL_Unit", "VOL_UNIT"},   Copied{"Good_Desc1", "GOOD_DESC1"},
    Copied{"Good_Desc2", "GOOD_DESC2"},
};

QString shortDateOf(const Value& value)
{
    return value.isNull() ? QString() : value.date().toString("dd/MM/yyyy");
}

void fillRow(data::Recordset& tree, const data::Recordset& jobs, const QHash<QString, QString>& responseTypes,
             const SendListLookups& lookups)
{
    for (const Copied& copied : kCopied)
        tree.setValue(copied.column, jobs.value(copied.field));
    const QString station = jobs.text("SEND_STATION");
    tree.setValue("Station", station.isEmpty() ? lookups.defaultStation : station);
    tree.setValue("Open_Date", shortDateOf(jobs.value("OPEN_DATE")));
    tree.setValue("Exp_Date", shortDateOf(jobs.value("EXP_DATE")));
    tree.setValue("Status", jobs.value("SEND_COUNT").number() > 0 ? "Reset" : "New");
    tree.setValue("Msg_Type", responseTypes.value(jobs.text("JOB_NO")));
    tree.setValue("Consignee", lookups.traderNames.value(jobs.text("L_TRADER")));
    tree.setValue("Consignor", lookups.traderNames.value(jobs.text("O_TRADER")));
    tree.setValue("TrptMode", lookups.modeTypes.value(jobs.text("TRPT_MODE")));
    tree.setValue("Duty", jobs.value("DUTY_PAYABLE").number());
}

QHash<QString, QString> pairs(const QString& sql)
{
    QHash<QString, QString> found;
    data::Recordset rows = OpenMasterRecordset(sql);
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        found.insert(rows.text(rows.columnName(0)), rows.text(rows.columnName(1)));
    return found;
}

} // namespace

SendListLookups readSendListLookups()
{
    SendListLookups lookups;
    lookups.traderNames = pairs("SELECT TRADER, NAME FROM TRADER");
    lookups.modeTypes = pairs("SELECT MODENO, MODETYPE FROM SYSPARA");
    data::Recordset defaults =
        OpenMasterRecordset("SELECT STATION FROM SMKPARA WHERE SYS_ID = 'CD3' AND BRANCH = ?", {session().Branch});
    if (!defaults.isEmpty()) {
        defaults.moveFirst();
        lookups.defaultStation = trim(defaults.text("STATION"));
    }
    return lookups;
}

data::Recordset querySendJobs()
{
    return OpenRecordset(
        "SELECT DISTINCT JOBFILE.JOB_NO, JOBFILE.BY_USER, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, "
        "JOBFILE.OPEN_DATE, JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, JOBFILE.DUTY_PAYABLE, C2DTLS.SENDING, "
        "C2DTLS.EXP_DATE, C2DTLS.DECLARANT, C2DTLS.SEND_STATION, C2DTLS.SEND_COUNT, C2DTLS.PACK_QTY, "
        "C2DTLS.PACK_TYPE, C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT "
        "FROM JOBFILE INNER JOIN C2DTLS ON JOBFILE.JOB_NO = C2DTLS.JOB_NO AND JOBFILE.BRANCH = C2DTLS.BRANCH "
        "WHERE C2DTLS.SENDING = 0 AND C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' "
        "ORDER BY JOBFILE.JOB_NO, JOBFILE.OPEN_DATE",
        {session().Branch});
}

QHash<QString, QString> readResponseTypes()
{
    QHash<QString, QString> types;
    data::Recordset responses =
        OpenRecordset("SELECT JOB_NO, MSG_TYPE FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND REGISTED = 0",
                      {session().Branch, session().SystemId});
    for (responses.moveFirst(); !responses.atEnd(); responses.moveNext())
        if (!types.contains(responses.text("JOB_NO")))
            types.insert(responses.text("JOB_NO"), responses.text("MSG_TYPE"));
    return types;
}

data::Recordset makeSendListTree()
{
    data::Recordset tree = data::Recordset::fabricate(kRootColumns);
    tree.addChapter("CusErr", kResponseColumns);
    return tree;
}

data::Recordset loadSendList(data::Recordset& jobs, const QHash<QString, QString>& responseTypes,
                             const SendListLookups& lookups)
{
    data::Recordset tree = makeSendListTree();
    for (int key = 1; !jobs.atEnd(); jobs.moveNext(), ++key) {
        tree.addNew();
        tree.setValue("Key", key);
        tree.setValue("Pick", 0);
        fillRow(tree, jobs, responseTypes, lookups);
        tree.update();
    }
    if (!tree.isEmpty())
        tree.moveFirst();
    return tree;
}

} // namespace darvolex::transmission
