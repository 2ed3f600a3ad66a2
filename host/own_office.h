#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace darvolex::office {

/// The clerk's own office while this start opens it: its folder made, and no other start of the office making or
/// preparing the same office until this one lets go.
class OwnOffice
{
public:
    /// Makes the folder of `database` and waits for any other start that is making the office there; throws Error,
    /// in the clerk's words, when the folder cannot be made or the other start never finishes.
    explicit OwnOffice(const QString& database);

    /// Whether the office was still to be made when this start got its turn.
    bool isNew() const { return m_isNew; }
    /// Lets the next start go on, once the office is made and prepared.
    void release() { m_lock->unlock(); }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_isNew = false;
};

} // namespace darvolex::office
