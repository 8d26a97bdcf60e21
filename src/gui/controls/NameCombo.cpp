#include "gui/controls/NameCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace hw::gui {
namespace {

// Watches a list's keys, closed and dropped down alike.
class AnyPartSearch final : public QObject {
public:
    explicit AnyPartSearch(QComboBox& combo) : QObject(&combo), m_combo(combo)
    {
        setObjectName(QStringLiteral("anyPartSearch"));
        combo.installEventFilter(this);
        combo.view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typed =
            !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // A blank starts nothing: on a closed list it opens it, as the style has it.
        if (!typed || (text == QStringLiteral(" ") && m_typed.isEmpty()))
            return QObject::eventFilter(watched, event);
        // Letters add up while they come in quick succession to the same part (the closed list
        // or the dropped-down one).
        if (watched != m_lastWatched || !m_lastKey.isValid() ||
            m_lastKey.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_lastWatched = watched;
        m_lastKey.start();
        m_typed += text;
        const int found = firstContaining(m_typed);
        if (found >= 0) {
            if (watched == m_combo.view())
                m_combo.view()->setCurrentIndex(m_combo.model()->index(found, 0));
            else
                m_combo.setCurrentIndex(found);
        }
        return true;
    }

private:
    int firstContaining(const QString& typed) const
    {
        for (int i = 0; i < m_combo.count(); ++i) {
            if (m_combo.itemText(i).contains(typed, Qt::CaseInsensitive))
                return i;
        }
        return -1;
    }

    QComboBox& m_combo;
    QString m_typed;
    QElapsedTimer m_lastKey;
    const QObject* m_lastWatched = nullptr;
};

} // namespace

void FindEntriesByAnyPart(QComboBox& combo)
{
    if (combo.findChild<QObject*>(QStringLiteral("anyPartSearch"), Qt::FindDirectChildrenOnly) ==
        nullptr)
        new AnyPartSearch(combo);
}

bool FillNameCombo(QComboBox& combo, GenomeVersion version, const NameTable* table)
{
    if (!IsKnownGenomeVersion(version))
        return false;
    const auto labels = NameList(table, version);
    LimitDropDownRows(combo);
    FindEntriesByAnyPart(combo);
    QSignalBlocker blocker(combo);
    combo.clear();
    for (int code = 0; code < 256; ++code)
        combo.addItem(QString::fromStdString(labels[static_cast<std::size_t>(code)]), code);
    return true;
}

void LimitDropDownRows(QComboBox& combo)
{
    // A style that opens the list in place ignores the number of visible entries; this sheet
    // property asks for the drop-down that honours it.
    static const QString kDropDownSheet = QStringLiteral("QComboBox { combobox-popup: 0; }");
    combo.setMaxVisibleItems(kDropDownRows);
    if (combo.styleSheet() != kDropDownSheet)
        combo.setStyleSheet(kDropDownSheet);
}

bool FillLobeCellCombo(QComboBox& combo, GenomeVersion version, std::uint8_t lobeKind)
{
    return FillNameCombo(combo, version, LobeCellTable(lobeKind));
}

bool FillEmitterTissueCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ)
{
    return FillNameCombo(combo, version, EmitterTissueTable(organ));
}

bool FillReceptorTissueCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ)
{
    return FillNameCombo(combo, version, ReceptorTissueTable(organ));
}

bool FillEmitterSiteCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ,
                          std::uint8_t tissue)
{
    return FillNameCombo(combo, version, EmitterSiteTable(organ, tissue));
}

bool FillReceptorSiteCombo(QComboBox& combo, GenomeVersion version, std::uint8_t organ,
                           std::uint8_t tissue)
{
    return FillNameCombo(combo, version, ReceptorSiteTable(organ, tissue));
}

// Entries are found and read by the code each one carries, never by their place in the list.
void SelectComboByte(QComboBox& combo, int value)
{
    combo.setCurrentIndex(combo.findData(value & 0xFF));
}

std::uint8_t ComboByte(const QComboBox& combo, std::uint8_t fallback)
{
    bool isCode = false;
    const int code = combo.currentData().toInt(&isCode);
    return isCode && code >= 0 && code <= 0xFF ? static_cast<std::uint8_t>(code) : fallback;
}

} // namespace hw::gui
