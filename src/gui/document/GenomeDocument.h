#pragma once

#include "core/comparison/GenomeComparison.h"
#include "core/genome/GeneHeaderChange.h"
#include "core/genome/GeneMerge.h"
#include "core/genome/Genome.h"
#include "core/genome/Result.h"
#include "gui/document/DocumentSource.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The open genome and the one way to change it. Every change the user makes (an editor
// confirmed with a changed byte, a deleted, new or copied gene, a move, an import or injection)
// is a named step on the document's history, so it can be undone, and it marks the document
// modified. Selection and search marks are not changes: they live in the genes' flags only, and
// are set here too.
//
// Nothing else writes to the genome, and every write is announced, whether a step is made,
// undone or redone: views keep their rows by listening and never rebuild by hand. Changes of
// the chain come as pairs (about to / done, like a Qt model's), the genome unchanged at the
// first and changed at the second; changes inside genes come once, after the change. Positions
// are chain indexes, `first` to `last` inclusive.
namespace hw::gui {

// What a merge did: genes that took the place of a gene of their kind and number, and genes
// that joined the end of the chain.
struct MergeCounts {
    std::size_t replaced = 0;
    std::size_t appended = 0;
};

class GenomeDocument : public QObject {
    Q_OBJECT

public:
    GenomeDocument(std::unique_ptr<Genome> genome, QString fileName, QObject* parent = nullptr);
    ~GenomeDocument() override;

    const Genome& genome() const { return *m_genome; }
    GenomeVersion version() const { return m_genome->version(); }
    // Number of genes whose selected flag is set, kept as the genes change.
    std::size_t selectedCount() const { return m_selectedCount; }

    // Full path of the file; empty for a genome created new and not yet saved.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // A genome read out of a creature export or an egg; a genome file by default.
    const DocumentSource& source() const { return m_source; }
    DocumentSource& source() { return m_source; }
    void setSource(DocumentSource source) { m_source = std::move(source); }

    // True when the genome differs from the state last opened or saved.
    bool isModified() const { return !m_history.isClean(); }
    // The genome now is what the file holds.
    void markSaved() { m_history.setClean(); }

    QUndoStack& history() { return m_history; }

    // --- Changes, each one step of the history -----------------------------------------------

    // An editor was confirmed and changed bytes: the gene takes the header and data of `edited`
    // and is marked modified. Nothing when the gene is not in the genome.
    void applyEdit(const GeneRecord& gene, const GeneRecord& edited);
    // "Delete gene". False when the gene is not in the genome.
    bool deleteGene(const GeneRecord* gene);
    bool deleteGeneAt(std::size_t index);
    // "New gene" / "Copy gene": the gene joins the end of the chain.
    const GeneRecord& addGene(std::unique_ptr<GeneRecord> gene, const QString& stepName);
    // Moves the gene at `from` to `to` (the genes between shift by one).
    void moveGene(std::size_t from, std::size_t to, const QString& stepName);
    // Moves the genes of `source` into the genome (import, injection). Fails with the version
    // message, changing nothing. On success `source` is empty and the result is the message to
    // show the user; `counts`, when given, tells how many genes were replaced and appended.
    Result<std::string> mergeGenes(Genome& source, const QString& stepName,
                                   MergeCounts* counts = nullptr);
    // Makes the edits that carry differences of another genome onto this one (see
    // EditsForDifferences), all of them one step; the genes they bring are copied from `there`
    // and marked modified, as are the genes they replace. Nothing without edits.
    void applyGenomeEdits(const std::vector<GenomeEdit>& edits, const Genome& there,
                          const QString& stepName);
    // "Set header of selected genes…", "Lock selected genes": the change on every selected gene,
    // one step for all. Genes whose bytes it leaves as they are take no part and keep their
    // modified mark; the rest are marked modified. The number of genes changed (no step for 0).
    std::size_t changeSelectedHeaders(const GeneHeaderChange& change, const QString& stepName);

    // --- Flags that are not changes ----------------------------------------------------------

    void setSelected(const GeneRecord& gene, bool selected);
    // Sets the selected flag of the genes at the chain indexes.
    void setSelected(const std::vector<std::size_t>& indexes, bool selected);
    // The named-gene search: marks the genes found of `stored` (see SearchGenes).
    Result<SearchOutcome> searchGenes(const Genome& stored);

Q_SIGNALS:
    void genesAboutToBeInserted(std::size_t first, std::size_t last);
    void genesInserted(std::size_t first, std::size_t last);
    void genesAboutToBeRemoved(std::size_t first, std::size_t last);
    void genesRemoved(std::size_t first, std::size_t last);
    // The gene at `from` goes to stand at `to`.
    void geneAboutToBeMoved(std::size_t from, std::size_t to);
    void geneMoved(std::size_t from, std::size_t to);
    // The header or data bytes of genes changed, or other records took their places.
    void genesChanged(std::size_t first, std::size_t last);
    // Only the selected, found, injected or modified flags of genes changed.
    void flagsChanged(std::size_t first, std::size_t last);
    // Any gene may have changed, come or gone (a merge of many genes and its undo).
    void genomeAboutToBeReplaced();
    void genomeReplaced();

    // The history moved (undo or redo) and its change is announced: `focus` is the place of the
    // gene the step was about, or -1 when it is no longer in the genome.
    void restored(qsizetype focus);
    void modifiedChanged(bool modified);
    // A step renumbered dendrite source bytes so that every dendrite still comes from its lobe
    // gene (`renumbered`, the bytes of dendrites that lost their source lobe gene included), and
    // `orphaned` dendrites lost their source lobe gene; announced when the step is first made.
    void lobeSourcesRenumbered(std::size_t renumbered, std::size_t orphaned);

private:
    friend class DocumentStep;
    void stepApplied(std::optional<std::size_t> focus, bool firstTime);

    // The only writes to the genome; each announces itself.
    GeneRecord& insertGene(std::size_t index, std::unique_ptr<GeneRecord> gene);
    std::unique_ptr<GeneRecord> takeGene(std::size_t index);
    void moveInChain(std::size_t from, std::size_t to);
    // Runs `change` on the gene at `index` and announces a change of its bytes, or of its flags
    // only.
    template <class Change> void changeGene(std::size_t index, bool bytes, Change&& change);
    // Runs `change` on the whole genome, announced as a replaced genome.
    template <class Change> void replaceGenome(Change&& change);

    std::unique_ptr<Genome> m_genome;
    std::size_t m_selectedCount = 0;
    QString m_fileName;
    DocumentSource m_source;
    QUndoStack m_history;
};

} // namespace hw::gui
