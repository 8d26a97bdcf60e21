#pragma once

#include <QObject>

class QAction;

// "Open folder…": a folder of genomes shown as a family in a window of its own, from which a
// creature opens in the editor or is compared with its parents.
namespace hw::gui {

class ComparisonActions;
class DocumentActions;
class WindowShell;

class FamilyActions : public QObject {
    Q_OBJECT

public:
    FamilyActions(WindowShell& shell, DocumentActions& documents, ComparisonActions& comparison);

    QAction* openFolder = nullptr;

private:
    void showFolder();

    WindowShell& m_shell;
    DocumentActions& m_documents;
    ComparisonActions& m_comparison;
};

} // namespace hw::gui
