#pragma once

#include <QDialog>
#include <QStringList>

namespace hw::gui {

// The lines of the About box's text, in the user's language; an empty line separates paragraphs.
QStringList AboutLines();
// The text as shown: every line, the last one included, followed by a line break.
QString AboutText();

// The About box: the program's name, version and notices in a read-only, scrollable text.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace hw::gui
