#include "declaration/frame/editor_lookups.h"

#include "shared/recordset_access.h"

namespace darvolex::declaration {

namespace {

// A read-only query, or for an editable set its table and what follows "SELECT ... FROM table".
struct LookupQuery {
    const char* sql;
    const char* editTail = nullptr;
    enum class Param { None, Branch, User } param = Param::None;
};

using P = LookupQuery::Param;

// In the order of EditorLookup.
const std::array<LookupQuery, kEditorLookups> kQueries{{
    {"Select Code,Desc1 from CClass order by Code"},
    {"Select Code,Desc1 from Package order by Code"},
    {"Select Code,Desc1 from WTUnit order by Code"},
    {"Select Code, Desc1 from Port order by Code"},
    {"Select Currency.Code as Code, CustRate.SellRate, CustRate.StdDate, CustRate.EndDate from Currency, CustRate "
     "where Currency.Code = CustRate.Curr_Code order by Code"},
    {"Select * from CustRate"},
    {"Select Code,Desc1,ISASEAN,IS_FTA from Country order by Code"},
    {"Select * from TrxType where SYS_ID = 'CD2' order by Code"},
    {"Select * from Tariff"},
    {"Select DISTINCT SCN.SCN AS SCN, VESSEL.* from SCN, VESSEL where SCN.VSL_ID = VESSEL.VSL_ID and SCN.BRANCH = ?",
     nullptr, P::Branch},
    {"SCN", "WHERE BRANCH = ? ORDER BY SCN", P::Branch},
    {"VESSEL", "ORDER BY VSL_ID"},
    {"Select * from Syspara2 where TYPE = 'ET'"},
    {"Select Code,DESC1 from ConSize order by Code"},
    {"Select ModeNo, ModeType from SysPara where ModeNo <> '' order by ModeNo"},
    {"Select ConTypeNo,ConType from syspara where ConTypeNo <> '' order by ConTypeNo"},
    {"Select * from StuffPT"},
    {"Select * from syspara2 where Type = 'DT' order by code"},
    {"Select * from syspara2 where TYPE = 'CS' AND (CODE = '2' OR CODE = '3' OR CODE = '6') order by CODE"},
    {"Select PayTypeNo,PayType from SysPara where PayTypeNo <> '' order by PayTypeNo"},
    {"Select * from Document"},
    {"Select * from Station"},
    {"Select * from T_DOCUME where BRANCH = ?", nullptr, P::Branch},
    {"Select * from STAFF"},
    {"Select * from USER_LOGIN Where UserID = ?", nullptr, P::User},
    {nullptr},
}};

} // namespace

EditorLookups::EditorLookups(QString branch, QString user, bool newAhtn)
    : m_branch(std::move(branch))
    , m_user(std::move(user))
    , m_newAhtn(newAhtn)
{
}

data::Recordset& EditorLookups::operator[](EditorLookup which)
{
    auto& set = m_sets[static_cast<int>(which)];
    if (set)
        return *set;
    const LookupQuery& query = kQueries[static_cast<int>(which)];
    data::Params params;
    if (query.param == P::Branch)
        params.push_back(m_branch);
    else if (query.param == P::User)
        params.push_back(m_user);
    if (which == EditorLookup::AHTNTariffTb)
        set = OpenMasterRecordset(m_newAhtn ? "Select * from TARIFF_AHTN" : "Select * from TARIFF_AHTN_ITEM");
    else if (query.editTail)
        set = OpenMasterRecordsetForEdit(QString::fromLatin1(query.sql), QString::fromLatin1(query.editTail), params);
    else
        set = OpenMasterRecordset(QString::fromLatin1(query.sql), params);
    return *set;
}

void EditorLookups::forget(EditorLookup which)
{
    m_sets[static_cast<int>(which)].reset();
}

} // namespace darvolex::declaration
