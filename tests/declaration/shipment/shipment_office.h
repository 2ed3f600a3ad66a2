#pragma once

#include "declaration/editor/editor_pages.h"
#include "support/clerk_session.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace darvolex::declaration::test {

/// Branch "KL" of a fresh office with its ports, stations, countries, vessels and ship call numbers, and one
/// editor window's context over it.
class ShipmentOffice
{
public:
    explicit ShipmentOffice(darvolex::test::Engine engine = darvolex::test::Engine::Sqlite, bool isoPort = false);

    /// A Shipment page of its own, shown in a window of its own at the size the editor gives it.
    std::unique_ptr<QWidget> openWindow();
    /// The page inside the last window opened.
    EditorPage& page() const { return *m_page; }

    /// Chooses the transport mode as the window's mode list does.
    void chooseMode(const QString& letter);

    template <typename Control = QWidget>
    Control* find(const QString& name) const
    {
        return m_page->findChild<Control*>(name);
    }
    QString text(const QString& name) const;
    /// Puts the keyboard into the box and then into another control, as a clerk's Tab does.
    void leave(const QString& name);
    /// Types into a box key by key.
    void type(const QString& name, const QString& keys);

    darvolex::test::Office office;
    data::Connection master = office.masterConnection();

private:
    darvolex::test::ClerkSession m_clerk{office};

public:
    EditorContext context;

private:
    EditorPage* m_page = nullptr;
};

} // namespace darvolex::declaration::test
