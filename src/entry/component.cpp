/*
 * Forwards the host's property assignments to the session state and its window requests to the
 * window dispatch. Each of these calls runs as a step inside report(), which turns a standard
 * exception into a stored message, the failed signal and a false result, so the host does not have
 * to catch it. Both connections and the branch must be assigned before LoadForm() can open a
 * window, while the assignments themselves may come in any order.
 */
#include "darvolex/darvolex.h"

#include "entry/window_dispatch.h"
#include "platform/ui/messages.h"
#include "platform/ui/window_host.h"
#include "platform/values/numbers.h"
#include "shared/session_state.h"

namespace {

darvolex::SessionState& state()
{
    // There is one session for all instances, so an assignment made through one of them is seen by
    // the others.
    return darvolex::session();
}

// "True" or "False" in any letter case, or a number; the host hears of anything else as a type mismatch.
bool masterFlag(const QString& text)
{
    try {
        return darvolex::toFlag(text);
    } catch (const darvolex::ConversionError&) {
        // Callers get the same short message whatever the text was; the details of the conversion
        // error are dropped.
        throw darvolex::Error("Type mismatch");
    }
}

} // namespace

cDarvolex::cDarvolex(QObject* parent)
    : QObject(parent)
{
    // The windows are the session's, not an instance's: every instance hands on what any of them did.
    connect(&darvolex::ui::StatusLine::instance(), &darvolex::ui::StatusLine::told, this, &cDarvolex::statusMessage);
}

// Releasing the class leaves the windows open and the session set.
cDarvolex::~cDarvolex() = default;

template <typename Step>
bool cDarvolex::report(Step&& step)
{
    // A step that succeeds clears the message of an earlier failure, so the host must read it
    // before its next call. An exception not derived from std::exception passes through.
    try {
        step();
        m_lastError.clear();
        return true;
    } catch (const std::exception& error) {
        m_lastError = QString::fromUtf8(error.what());
    }
    // Emitted after the message is stored, so a slot can already read it, and outside the try
    // block, so an exception thrown by a slot is not taken for a failure of the step.
    emit failed(m_lastError);
    return false;
}

// Every assignment only stores its value: nothing is read, shown or checked.
void cDarvolex::setLAN(bool value)
{
    report([&] { state().LAN = value; });
}

void cDarvolex::setDBTYPE(const QString& value)
{
    report([&] { state().DBTYPE = value; });
}

void cDarvolex::setUser(const QString& value)
{
    report([&] { state().User = value; });
}

void cDarvolex::setUserName(const QString& value)
{
    report([&] { state().UserName = value; });
}

void cDarvolex::setBranch(const QString& value)
{
    report([&] { state().Branch = value; });
}

void cDarvolex::setNewAHTN(bool value)
{
    report([&] { state().NewAHTN = value; });
}

void cDarvolex::setSMK(bool value)
{
    report([&] { state().SMK = value; });
}

void cDarvolex::setConnection(const QSqlDatabase& database)
{
    // The wrapper is built inside the step, so an exception from building it is reported too and
    // the former connection stays in place.
    report([&] { state().Connection = darvolex::data::Connection(database); });
}

void cDarvolex::setConnection2(const QSqlDatabase& database)
{
    report([&] { state().Connection2 = darvolex::data::Connection(database); });
}

void cDarvolex::setMaster(const QString& value)
{
    // Text that cannot be converted throws before the assignment, so Master keeps its former
    // value.
    report([&] { state().Master = masterFlag(value); });
}

void cDarvolex::setServerName(const QString& value)
{
    report([&] { state().ServerName = value; });
}

void cDarvolex::setServerUser(const QString& value)
{
    report([&] { state().ServerUser = value; });
}

void cDarvolex::setServerPass(const QString& value)
{
    report([&] { state().ServerPass = value; });
}

void cDarvolex::setMessage(int value)
{
    report([&] { state().Message = value; });
}

void cDarvolex::setSMKSend(const QString& value)
{
    report([&] { state().SMKSend = value; });
}

void cDarvolex::setSCN(bool value)
{
    report([&] { state().SCN = value; });
}

void cDarvolex::setK2Port(bool value)
{
    report([&] { state().K2Port = value; });
}

void cDarvolex::setK2Add(bool value)
{
    report([&] { state().K2Add = value; });
}

void cDarvolex::setK2Edit(bool value)
{
    report([&] { state().K2Edit = value; });
}

void cDarvolex::setK2Delete(bool value)
{
    report([&] { state().K2Delete = value; });
}

void cDarvolex::setK2Print(bool value)
{
    report([&] { state().K2Print = value; });
}

bool cDarvolex::LoadForm(const QString& str)
{
    // A name that belongs to no window also returns true, because loadForm() then returns without
    // throwing. False means that the session was incomplete or the window failed to open.
    return report([&] { darvolex::entry::loadForm(str); });
}

void cDarvolex::attachFrame(QMdiArea* frame)
{
    // The result of report() is dropped here as in the setters; a failure reaches the host through
    // the signal and the stored message.
    report([&] { darvolex::ui::setMdiArea(frame); });
}
