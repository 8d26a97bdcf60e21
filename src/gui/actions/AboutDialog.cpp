/*
 * Builds the about box's text as a list of lines from translatable paragraphs and shows it in a
 * read-only, centred, unwrapped text view. The program icon sits above an OK button beside the
 * text. AboutText joins the same lines that the dialog uses to size itself.
 */
#include "gui/actions/AboutDialog.h"

#include "gui/controls/ProgramIcon.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace hw::gui {

namespace {

// The box's paragraphs, each broken into lines as the original box had them.
QStringList Lines(const char* paragraph)
{
    // The paragraph is translated first and split afterwards, so a translation may break its lines
    // differently.
    return QCoreApplication::translate("hw::gui::AboutDialog", paragraph).split(QLatin1Char('\n'));
}

} // namespace

QStringList AboutLines()
{
    QStringList lines;
    // QT_TRANSLATE_NOOP only marks the text for extraction under this context; Lines translates
    // it, using the same context string.
    lines +=
        Lines(QT_TRANSLATE_NOOP("hw::gui::AboutDialog", "This is Tamsk's Vivacules genome editor"));
    lines += Lines(QT_TRANSLATE_NOOP("hw::gui::AboutDialog", "version 1.2b (early beta)"));
    // Six empty lines separate the version from the paragraphs.
    for (int i = 0; i < 6; ++i)
        lines += QString();
    lines += Lines(QT_TRANSLATE_NOOP("hw::gui::AboutDialog",
                                     "Because the is an early beta i can not give you\n"
                                     "guaranties that it will work without any\n"
                                     "problems!. It should work with both versions\n"
                                     "of this famous game; but i only tested it with\n"
                                     "V2 - i could not find any problems. I ask\n"
                                     "everybody using this application to report\n"
                                     "errors, so i can fix them!!!"));
    lines += QString();
    lines += Lines(QT_TRANSLATE_NOOP("hw::gui::AboutDialog",
                                     "What this program knows about genetics was\n"
                                     "gathered from pages that players published\n"
                                     "about the game. If you know more, or know\n"
                                     "better, please send it in, so that the next\n"
                                     "version can use it."));
    lines += QString();
    lines += Lines(QT_TRANSLATE_NOOP("hw::gui::AboutDialog", "Have fun,"));
    return lines;
}

QString AboutText()
{
    QString text;
    for (const QString& line : AboutLines())
        text += line + QLatin1Char('\n');
    return text;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Tamsk's Genome Editor"));

    auto* text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPlainText(AboutText());
    // setPlainText makes one block per line, so each line is centred on its own.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(format);
    }
    text->setLineWrapMode(QTextEdit::NoWrap);
    // With the untranslated texts, entry 8 is the first line of the third paragraph, coming after
    // two lines and six empty ones. The view is made that line's width plus 60 wide and at least
    // 240 high.
    text->setMinimumSize(text->fontMetrics().horizontalAdvance(AboutLines().at(8)) + 60, 240);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(QPixmap::fromImage(DrawProgramIcon(32)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The box opens with the focus on OK, so that Space or Enter closes it; Tab leads to the text.
    setTabOrder(ok, text);
    ok->setFocus(Qt::OtherFocusReason);

    // The program icon stands above the button.
    auto* side = new QVBoxLayout;
    side->addWidget(icon, 0, Qt::AlignHCenter);
    side->addWidget(buttons);
    side->addStretch();
    // Giving the layout the dialog as its parent installs it on the dialog. The text's stretch of
    // 1 gives it all the extra width, while the side column keeps its size and its stretch pushes
    // the icon and button to the top.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addLayout(side);
}

} // namespace hw::gui
