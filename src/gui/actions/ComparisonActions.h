#pragma once

#include <QObject>

class QAction;

// "Compare with…" and "Compare with parents…": the open genome beside another genome or its
// parents, in a window beside the main window whose genes, chosen, show in the main window.
namespace hw::gui {

class DocumentActions;
class WindowShell;

class ComparisonActions : public QObject {
    Q_OBJECT

public:
    ComparisonActions(WindowShell& shell, DocumentActions& documents);

    QAction* compareWith = nullptr;
    QAction* compareWithParents = nullptr;

    // A creature of the Family window with its parents: the child opens in the editor and is
    // compared with the two genome files.
    void compareWithParentFiles(const QString& child, const QString& mother, const QString& father);

private:
    void compareWithGenome();
    void compareWithChosenParents();

    WindowShell& m_shell;
    DocumentActions& m_documents;
};

} // namespace hw::gui
