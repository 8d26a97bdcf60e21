/*
 * A line edit for the gene find field. Plain Escape clears the typed text, and plain Down, Return
 * or Enter emits toList. Every other key goes to QLineEdit.
 */
#include "gui/browsers/GeneFindField.h"

#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QKeyEvent>

namespace hw::gui {

GeneFindField::GeneFindField(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("findGenes"));
    setPlaceholderText(UiText(kFindGenesPlaceholder));
    setToolTip(UiText(kFindGenesHelp));
    setWhatsThis(toolTip());
    setClearButtonEnabled(true);
}

void GeneFindField::keyPressEvent(QKeyEvent* event)
{
    // KeypadModifier is masked off, so keypad Enter and arrows count as plain. Any Shift, Ctrl or
    // Alt leaves the key to QLineEdit.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // With the text already empty, Escape falls through to QLineEdit.
    if (plain && event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Return ||
                  event->key() == Qt::Key_Enter)) {
        Q_EMIT toList();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace hw::gui
