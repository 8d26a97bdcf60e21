#pragma once

#include "genome/GeneMerge.h"
#include "genome/Genome.h"
#include "genome/Result.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <memory>

// The open genome and the one way to change it. Every change the user makes (an editor
// confirmed with a changed byte, a deleted, new or copied gene, a move, an import or injection)
// is a named step on the document's history, so it can be undone, and it marks the document
// modified. Selection and search marks are not changes: they live in the genes' flags only.
namespace hw::gui {

class GenomeDocument : public QObject {
    Q_OBJECT

public:
    GenomeDocument(std::unique_ptr<Genome> genome, QString fileName, QObject* parent = nullptr);
    ~GenomeDocument() override;

    Genome& genome() { return *m_genome; }
    const Genome& genome() const { return *m_genome; }
    GenomeVersion version() const { return m_genome->version(); }

    // Full path of the file; empty for a genome created new and not yet saved.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // True when the genome differs from the state last opened or saved.
    bool isModified() const { return !m_history.isClean(); }
    // The genome now is what the file holds.
    void markSaved() { m_history.setClean(); }

    QUndoStack& history() { return m_history; }

    // --- Changes, each one step of the history -----------------------------------------------

    // An editor was confirmed and changed bytes: the gene takes the header and data of `edited`
    // and is marked modified.
    void applyEdit(GeneRecord& gene, const GeneRecord& edited);
    // "Delete gene". False when the gene is not in the genome.
    bool deleteGene(const GeneRecord* gene);
    // "New gene" / "Copy gene": the gene joins the end of the chain.
    GeneRecord& addGene(std::unique_ptr<GeneRecord> gene, const QString& stepName);
    // Moves the gene at `from` to `to` (the genes between shift by one).
    void moveGene(std::size_t from, std::size_t to, const QString& stepName);
    // Moves the genes of `source` into the genome (import, injection). Fails with the version
    // message, changing nothing. On success `source` is empty and the result is the message to
    // show the user.
    Result<std::string> mergeGenes(Genome& source, const QString& stepName);

    // --- Flags that are not changes ----------------------------------------------------------

    void setSelected(GeneRecord& gene, bool selected);

Q_SIGNALS:
    // The history moved (undo or redo): the genes may be other than the views show. `focus` is
    // the gene the step was about, when it still is in the genome.
    void restored(const hw::GeneRecord* focus);
    void modifiedChanged(bool modified);
    // The selected flag of a gene changed.
    void selectionChanged(const hw::GeneRecord* gene);

private:
    friend class DocumentStep;
    void stepApplied(const GeneRecord* focus, bool firstTime);

    std::unique_ptr<Genome> m_genome;
    QString m_fileName;
    QUndoStack m_history;
};

} // namespace hw::gui
