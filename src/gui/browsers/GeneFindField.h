#pragma once

#include <QLineEdit>

// The find field above a gene list: what is typed narrows the list to the genes whose
// description, type and sub type labels or header contain it. Esc clears it; Down and Return
// hand over to the list, at its first matching row.
namespace hw::gui {

class GeneFindField : public QLineEdit {
    Q_OBJECT

public:
    explicit GeneFindField(QWidget* parent);

Q_SIGNALS:
    // Down or Return: the user wants the list.
    void toList();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace hw::gui
