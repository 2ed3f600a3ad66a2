/*
 * Gives a response test a signed-in clerk, two connections and default rows, so that a test names
 * just the fields it is about. The structs are filled with designated initializers, which must
 * follow the order of declaration.
 */
#pragma once

#include "platform/ui/messages.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"

namespace darvolex::test {

/// Branch "KL" of a fresh office, declaration type CD2, and ways to store the authority's answers directly.
class ResponsesTest : public OnBothEngines
{
protected:
    ResponsesTest();
    ~ResponsesTest() override;

    struct Registration {
        QString jobNo;
        int registed = 1;
        // A Value rather than a text, so that a test can store Null here.
        Value msgType = "961";
        QString regNo = "REG1";
        QString status = "88";
        Value duty = 0;
        Value date = QDate(2026, 3, 2);
        QString branch = "KL";
    };
    void addRegistration(const Registration& row) const;

    struct Message {
        QString jobNo;
        Value counter = 1;
        QString msgType = "961";
        QString statusCode = "88";
        Value status = "";
        QString remark = "";
        QString snrf = "";
        // Null unless a test sets it, which leaves the message's MSGAAP chapter empty.
        Value despatch;
        QString branch = "KL";
    };
    void addMessage(const Message& row) const;
    void addLine(const QString& jobNo, int counter, int lineNo, const QString& code, const QString& remark,
                 const QString& error = {}) const;
    void addQuery(const QString& jobNo, const QString& counter, const Value& code) const;
    void addQueryCode(const QString& code, const QString& description) const;

    // Stays ahead of clerk, jobs and master: members are built in this order, and those three are
    // made from the office.
    Office office;
    ClerkSession clerk{office};
    data::Connection jobs;
    data::Connection master;
    ui::Script script;
};

} // namespace darvolex::test
