#pragma once

#include "core/archives/Egg.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Make egg…": the open genome as the mother, optionally a second genome file as the father, the
// sex the egg hatches, its picture, its description and the parents' monikers. OK is taken only
// for an egg that can be written; what is wrong is said and the dialog stays open.
namespace hw::gui {

class GenomeDocument;

class MakeEggDialog : public QDialog {
    Q_OBJECT

public:
    MakeEggDialog(const GenomeDocument& document, QWidget* parent = nullptr);
    ~MakeEggDialog() override;

    // The egg described, its mother a copy of the open genome; once, after the dialog was
    // accepted.
    Egg takeEgg() { return std::move(m_egg); }

private:
    void chooseFather();
    void clearFather();
    void tryAccept();

    const GenomeDocument& m_document;
    QLineEdit* m_motherMoniker = nullptr;
    QLineEdit* m_fatherFile = nullptr;
    QPushButton* m_noFather = nullptr;
    QLineEdit* m_fatherMoniker = nullptr;
    QComboBox* m_sex = nullptr;
    QSpinBox* m_picture = nullptr;
    QLineEdit* m_description = nullptr;
    std::unique_ptr<Genome> m_father;
    Egg m_egg;
};

} // namespace hw::gui
