#pragma once

#include "core/genome/StoredGenes.h"

#include <QList>
#include <QObject>

#include <memory>

class QAction;

// The Search and Mutations menus: looking for the six named genes and injecting them.
namespace hw::gui {

class WindowShell;

class NamedGeneActions : public QObject {
    Q_OBJECT

public:
    explicit NamedGeneActions(WindowShell& shell);

    // One item per named gene, in menu order.
    QList<QAction*> search;
    QList<QAction*> inject;

private:
    void offer();
    // The stored genes of a named gene for the open genome's version; nothing, after the error
    // box, when they cannot be had, and nothing while no genome is open.
    std::unique_ptr<Genome> storedGenes(NamedGene which) const;
    void searchNamedGene(NamedGene which);
    void injectNamedGene(NamedGene which);

    WindowShell& m_shell;
};

} // namespace hw::gui
