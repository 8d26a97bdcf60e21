/*
 * Holds the open genome and its undo history: each change is a DocumentStep pushed onto a
 * QUndoStack, whose push runs redo at once, so apply makes the change as soon as the step is made.
 * Steps touch the genome only through the document's insertGene, takeGene, moveInChain, changeGene
 * and replaceGenome, each of which emits an about-to signal before and a done signal after, and
 * keeps the count of selected genes current. DocumentStep wraps every apply and revert with the
 * lobe rewiring. Selection and search marks change flags directly, outside the history, and are
 * announced with flagsChanged. The history's clean state drives modifiedChanged.
 */
#include "gui/document/GenomeDocument.h"

#include "core/lobes/LobeWiring.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <optional>

namespace hw::gui {
namespace {

// "Delete gene (2 dendrite source(s) renumbered, 1 source lobe(s) gone)": the step's name tells
// what it did to the brain's wiring besides.
QString RenumberedStepName(const QString& name, const LobeRewiring& rewiring)
{
    // Orphaned sources are counted among the changes, so the renumbered ones are the rest: 3
    // changes of which 1 is orphaned give 2 renumbered and 1 gone.
    const auto lost = static_cast<int>(rewiring.orphaned.size());
    const auto renumbered = static_cast<int>(rewiring.changes.size()) - lost;
    QString what;
    // %n with the count lets the translation pick the plural form.
    if (renumbered > 0)
        what = QCoreApplication::translate("hw::gui::GenomeDocument",
                                           "%n dendrite source(s) renumbered", nullptr, renumbered);
    if (lost > 0) {
        if (!what.isEmpty())
            what += QStringLiteral(", ");
        what += QCoreApplication::translate("hw::gui::GenomeDocument", "%n source lobe(s) gone",
                                            nullptr, lost);
    }
    // "Delete gene" with 2 renumbered and 1 gone becomes "Delete gene (2 dendrite source(s)
    // renumbered, 1 source lobe(s) gone)".
    return QStringLiteral("%1 (%2)").arg(name, what);
}

} // namespace

// A step of the history. `apply` makes the change, `revert` takes it back, both through the
// document's announced writes; both return the place of the gene the views should show
// afterwards, if any.
class DocumentStep : public QUndoCommand {
public:
    using Focus = std::optional<std::size_t>;

    DocumentStep(GenomeDocument& document, const QString& name)
        : QUndoCommand(name), m_document(document)
    {}

    // A step that adds, removes or moves lobe genes renumbers the lobes after them: the dendrite
    // source bytes that named those lobes are rewritten with the step, so that every dendrite
    // still comes from the same lobe gene, and taken back before it is.
    void redo() final
    {
        // The wiring is captured before the change because rewire compares it with the genome as
        // the change leaves it.
        const LobeWiring wiring = LobeWiring::Capture(m_document.genome());
        const Focus focus = apply(m_document);
        // The rewiring is worked out again on every redo, so its indexes and offsets belong to the
        // genome this redo produced.
        m_rewiring = wiring.rewire(m_document.genome());
        writeSourceBytes(false);
        // The step's name is extended only on the first run; a later redo finds it extended
        // already.
        if (m_firstTime && !m_rewiring.empty())
            setText(RenumberedStepName(text(), m_rewiring));
        // stepApplied is told whether this is the first run, so that only an undo or redo sends
        // restored.
        m_document.stepApplied(focus, m_firstTime);
        // The renumbering is reported once, when the step is made, not on every redo.
        if (m_firstTime && !m_rewiring.empty())
            Q_EMIT m_document.lobeSourcesRenumbered(m_rewiring.changes.size(),
                                                    m_rewiring.orphaned.size());
        m_firstTime = false;
    }
    void undo() final
    {
        // The source bytes go back first, while the genome still stands as the step left it, since
        // the recorded gene indexes belong to that genome; reverting first could move genes away
        // from those indexes.
        writeSourceBytes(true);
        m_document.stepApplied(revert(m_document), false);
    }

protected:
    virtual Focus apply(GenomeDocument& document) = 0;
    virtual Focus revert(GenomeDocument& document) = 0;

    // These forwarders give every subclass the document's announced writes through DocumentStep.
    static const Genome& genome(const GenomeDocument& document) { return document.genome(); }
    static GeneRecord& insertGene(GenomeDocument& document, std::size_t index,
                                  std::unique_ptr<GeneRecord> gene)
    {
        return document.insertGene(index, std::move(gene));
    }
    static std::unique_ptr<GeneRecord> takeGene(GenomeDocument& document, std::size_t index)
    {
        return document.takeGene(index);
    }
    static void moveInChain(GenomeDocument& document, std::size_t from, std::size_t to)
    {
        document.moveInChain(from, to);
    }
    template <class Change>
    static void changeGene(GenomeDocument& document, std::size_t index, Change&& change)
    {
        // Passing true announces the change as genesChanged (bytes), not flagsChanged.
        document.changeGene(index, true, std::forward<Change>(change));
    }
    template <class Change> static void replaceGenome(GenomeDocument& document, Change&& change)
    {
        document.replaceGenome(std::forward<Change>(change));
    }

private:
    void writeSourceBytes(bool undo)
    {
        // Each gene is visited once however many of its bytes change, so it gets one changeGene
        // and one genesChanged: changes on genes 5, 2 and 5 give the list 2, 5.
        std::vector<std::size_t> genes;
        for (const SourceByteChange& change : m_rewiring.changes)
            genes.push_back(change.gene);
        std::sort(genes.begin(), genes.end());
        genes.erase(std::unique(genes.begin(), genes.end()), genes.end());
        for (std::size_t gene : genes) {
            changeGene(m_document, gene, [this, gene, undo](GeneRecord& record) {
                for (const SourceByteChange& change : m_rewiring.changes) {
                    if (change.gene == gene)
                        record.data[change.offset] = undo ? change.before : change.after;
                }
            });
        }
    }

    GenomeDocument& m_document;
    // True until the first redo has finished; the push runs that first redo.
    bool m_firstTime = true;
    // Kept from the latest redo so that undo can write the same bytes back.
    LobeRewiring m_rewiring;
};

namespace {

class EditStep final : public DocumentStep {
public:
    // Holds the edited bytes; apply swaps them into the gene, so afterwards the step holds the old
    // bytes, and revert swaps them back again.
    EditStep(GenomeDocument& document, std::size_t index, const GeneRecord& edited)
        : DocumentStep(document,
                       QCoreApplication::translate("hw::gui::GenomeDocument", "Edit gene")),
          m_index(index), m_header(edited.header), m_data(edited.data)
    {}

protected:
    Focus apply(GenomeDocument& document) override
    {
        changeGene(document, m_index, [this](GeneRecord& gene) {
            swapContent(gene);
            // The gene's previous modified mark is kept so revert restores it instead of leaving
            // it set.
            m_wasModified = gene.modified;
            gene.modified = true;
        });
        return m_index;
    }
    Focus revert(GenomeDocument& document) override
    {
        changeGene(document, m_index, [this](GeneRecord& gene) {
            swapContent(gene);
            gene.modified = m_wasModified;
        });
        return m_index;
    }

private:
    // Swapping rather than copying lets one pair of buffers serve both directions.
    void swapContent(GeneRecord& gene)
    {
        std::swap(gene.header, m_header);
        std::swap(gene.data, m_data);
    }

    // The history gives the genome back as it was when the step was made, so the gene stands
    // at the same place whenever the step is applied or reverted.
    std::size_t m_index;
    std::array<std::uint8_t, kMaxHeaderSize> m_header;
    GeneBytes m_data;
    bool m_wasModified = false;
};

class DeleteStep final : public DocumentStep {
public:
    DeleteStep(GenomeDocument& document, std::size_t index)
        : DocumentStep(document,
                       QCoreApplication::translate("hw::gui::GenomeDocument", "Delete gene")),
          m_index(index)
    {}

protected:
    Focus apply(GenomeDocument& document) override
    {
        // The step owns the removed gene until revert puts the same object back at the same place.
        m_gene = takeGene(document, m_index);
        // The gene that moved up into the place takes the focus; after deleting the last of 5
        // genes (index 4) only 4 remain, so there is none.
        return m_index < genome(document).geneCount() ? Focus(m_index) : std::nullopt;
    }
    Focus revert(GenomeDocument& document) override
    {
        insertGene(document, m_index, std::move(m_gene));
        return m_index;
    }

private:
    std::size_t m_index;
    std::unique_ptr<GeneRecord> m_gene;
};

class AddStep final : public DocumentStep {
public:
    // The gene's address is recorded before ownership moves into the genome, so addGene can return
    // a reference to it after the push.
    AddStep(GenomeDocument& document, std::unique_ptr<GeneRecord> gene, const QString& name)
        : DocumentStep(document, name), m_gene(std::move(gene)), m_address(m_gene.get())
    {}
    const GeneRecord* gene() const { return m_address; }

protected:
    Focus apply(GenomeDocument& document) override
    {
        // The gene always goes at the end; revert takes the last gene, which is it because the
        // history gives the genome back as this step left it.
        const std::size_t last = genome(document).geneCount();
        insertGene(document, last, std::move(m_gene));
        return last;
    }
    Focus revert(GenomeDocument& document) override
    {
        m_gene = takeGene(document, genome(document).geneCount() - 1);
        // After undoing an add no gene is focused.
        return std::nullopt;
    }

private:
    std::unique_ptr<GeneRecord> m_gene;
    const GeneRecord* m_address;
};

class MoveStep final : public DocumentStep {
public:
    MoveStep(GenomeDocument& document, std::size_t from, std::size_t to, const QString& name)
        : DocumentStep(document, name), m_from(from), m_to(to)
    {}

protected:
    Focus apply(GenomeDocument& document) override
    {
        // Focus follows the moved gene: to its new place on apply, back to its old one on revert.
        moveInChain(document, m_from, m_to);
        return m_to;
    }
    Focus revert(GenomeDocument& document) override
    {
        moveInChain(document, m_to, m_from);
        return m_from;
    }

private:
    std::size_t m_from;
    std::size_t m_to;
};

// An import or injection may bring hundreds of thousands of genes, replacing some and appending
// the others: it is announced as a replaced genome.
class MergeGenesStep final : public DocumentStep {
public:
    // The first apply merges from the caller's genome; later ones from m_source, an empty genome
    // of the same version that revert fills with the genes it takes back.
    MergeGenesStep(GenomeDocument& document, Genome& source, const QString& name)
        : DocumentStep(document, name), m_firstSource(&source),
          m_source(std::make_unique<Genome>(source.version()))
    {}
    const std::string& message() const { return m_message; }
    // Each merge step counts once: 3 steps of which 1 replaced a gene give 1 replaced and 2
    // appended.
    MergeCounts counts() const
    {
        MergeCounts counts;
        for (const auto& step : m_outcome.steps)
            ++(step.replaced ? counts.replaced : counts.appended);
        return counts;
    }

protected:
    Focus apply(GenomeDocument& document) override
    {
        Genome& source = m_firstSource != nullptr ? *m_firstSource : *m_source;
        // Cleared so that the caller's genome is used only in the first apply, which push runs
        // while that genome still exists.
        m_firstSource = nullptr;
        // Done inside replaceGenome, so views get one replaced-genome pair of signals instead of
        // one for each of possibly hundreds of thousands of genes.
        replaceGenome(document, [this, &source](Genome& genome) {
            auto merged = MergeGenes(genome, source);
            // The versions were compared before the step was made, so the merge cannot fail.
            m_outcome = std::move(merged.value());
        });
        // Kept for mergeGenes to return after the push.
        m_message = m_outcome.message;
        return m_outcome.steps.empty() ? std::nullopt : Focus(m_outcome.steps.front().index);
    }

    // Keeps the moved genes, in their first order, for a redo.
    Focus revert(GenomeDocument& document) override
    {
        // The first gene put back in place of a moved one.
        Focus focus;
        // Appended genes are gone after the undo, so the focus goes to the first gene that was put
        // back in place of a replaced one, if any.
        for (const auto& step : m_outcome.steps) {
            if (step.replaced) {
                focus = step.index;
                break;
            }
        }
        std::vector<std::unique_ptr<GeneRecord>> moved;
        replaceGenome(document,
                      [this, &moved](Genome& genome) { moved = UndoMerge(genome, m_outcome); });
        // The genes UndoMerge gives back go into m_source for the next redo.
        for (auto& gene : moved)
            m_source->append(std::move(gene));
        return focus;
    }

private:
    Genome* m_firstSource;
    std::unique_ptr<Genome> m_source;
    MergeOutcome m_outcome;
    std::string m_message;
};

// Differences of another genome carried onto this one: replaced, inserted and removed genes, made
// in order and taken back in the reverse order, each announced as it is made.
class GenomeEditsStep final : public DocumentStep {
public:
    GenomeEditsStep(GenomeDocument& document, const std::vector<GenomeEdit>& edits,
                    const Genome& there, const QString& name)
        : DocumentStep(document, name)
    {
        // Copies of the other genome's genes are taken now, so the step does not need `there`
        // afterwards; each copy is marked modified.
        m_edits.reserve(edits.size());
        for (const GenomeEdit& edit : edits) {
            // An edit with no gene there (a removal) starts without a gene and with a false mark.
            Edit made{edit.kind, edit.index, nullptr, false};
            if (edit.there) {
                made.gene = std::make_unique<GeneRecord>();
                made.gene->header = there.gene(*edit.there).header;
                made.gene->data = there.gene(*edit.there).data;
                made.gene->modified = true;
            }
            m_edits.push_back(std::move(made));
        }
    }

protected:
    Focus apply(GenomeDocument& document) override
    {
        // The edits run in their given order, each through the announced writes, so views follow
        // them one by one.
        for (Edit& edit : m_edits) {
            switch (edit.kind) {
            case GenomeEditKind::Replace:
                // After the swap the edit holds the replaced gene's bytes, which revert swaps
                // back.
                changeGene(document, edit.index, [&edit](GeneRecord& gene) {
                    std::swap(gene.header, edit.gene->header);
                    std::swap(gene.data, edit.gene->data);
                    edit.wasModified = gene.modified;
                    gene.modified = true;
                });
                break;
            case GenomeEditKind::Insert:
                insertGene(document, edit.index, std::move(edit.gene));
                break;
            case GenomeEditKind::Remove:
                edit.gene = takeGene(document, edit.index);
                break;
            }
        }
        return focus(document);
    }
    Focus revert(GenomeDocument& document) override
    {
        // Going backwards, each edit is taken back on the genome as the edits after it left it.
        for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit) {
            switch (edit->kind) {
            case GenomeEditKind::Replace:
                changeGene(document, edit->index, [&edit](GeneRecord& gene) {
                    std::swap(gene.header, edit->gene->header);
                    std::swap(gene.data, edit->gene->data);
                    gene.modified = edit->wasModified;
                });
                break;
            case GenomeEditKind::Insert:
                edit->gene = takeGene(document, edit->index);
                break;
            case GenomeEditKind::Remove:
                insertGene(document, edit->index, std::move(edit->gene));
                break;
            }
        }
        return focus(document);
    }

private:
    struct Edit {
        GenomeEditKind kind;
        std::size_t index;
        // Replace: the bytes not in the genome (there's, then the replaced gene's); Insert: the
        // gene while it is not in the genome; Remove: the gene while it is out.
        std::unique_ptr<GeneRecord> gene;
        bool wasModified;
    };

    // The place of the first edit, while a gene stands there.
    Focus focus(const GenomeDocument& document) const
    {
        // The list is never empty: applyGenomeEdits makes no step for no edits. A first edit that
        // removed the last gene gives no focus.
        const std::size_t first = m_edits.front().index;
        return first < genome(document).geneCount() ? Focus(first) : std::nullopt;
    }

    std::vector<Edit> m_edits;
};

// "Set header of selected genes", "Lock selected genes": new headers for many genes at once.
// Only genes whose bytes changed take part, so the others keep their modified mark.
class HeaderChangeStep final : public DocumentStep {
public:
    struct Gene {
        std::size_t index;
        // Because each entry holds the other header and mark, apply and revert are the same swap.
        std::array<std::uint8_t, kMaxHeaderSize> header; // the other of old and new
        bool modified;                                   // the other of the marks
    };

    HeaderChangeStep(GenomeDocument& document, std::vector<Gene> genes, const QString& name)
        : DocumentStep(document, name), m_genes(std::move(genes))
    {}

protected:
    Focus apply(GenomeDocument& document) override { return swap(document); }
    Focus revert(GenomeDocument& document) override { return swap(document); }

private:
    Focus swap(GenomeDocument& document)
    {
        for (Gene& changed : m_genes) {
            changeGene(document, changed.index, [&changed](GeneRecord& gene) {
                std::swap(gene.header, changed.header);
                std::swap(gene.modified, changed.modified);
            });
        }
        // The list is never empty: changeSelectedHeaders makes no step when no gene changed.
        return m_genes.front().index;
    }

    std::vector<Gene> m_genes;
};

} // namespace

// The genome must not be null; the selected count is taken from it once here and then kept up by
// each write.
GenomeDocument::GenomeDocument(std::unique_ptr<Genome> genome, QString fileName, QObject* parent)
    : QObject(parent), m_genome(std::move(genome)), m_selectedCount(m_genome->selectedCount()),
      m_fileName(std::move(fileName))
{
    // A clean history means the document matches what was last saved, so modifiedChanged carries
    // the opposite of `clean`.
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

GenomeDocument::~GenomeDocument()
{
    // The steps may hold genes; they go before the genome they belonged to. Nobody is told: the
    // document is going away.
    QSignalBlocker quiet(&m_history);
    // Clearing with the stack's signals blocked keeps cleanChanged from reaching anyone while the
    // document is destroyed.
    m_history.clear();
}

void GenomeDocument::stepApplied(std::optional<std::size_t> focus, bool firstTime)
{
    // -1 stands for no gene to show after an undo or redo.
    if (!firstTime)
        Q_EMIT restored(focus ? static_cast<qsizetype>(*focus) : -1);
}

GeneRecord& GenomeDocument::insertGene(std::size_t index, std::unique_ptr<GeneRecord> gene)
{
    Q_EMIT genesAboutToBeInserted(index, index);
    GeneRecord& inserted = m_genome->insert(index, std::move(gene));
    // A gene put back by an undo may be selected, so it counts toward the selected genes.
    m_selectedCount += inserted.selected ? 1 : 0;
    Q_EMIT genesInserted(index, index);
    return inserted;
}

std::unique_ptr<GeneRecord> GenomeDocument::takeGene(std::size_t index)
{
    Q_EMIT genesAboutToBeRemoved(index, index);
    auto taken = m_genome->take(index);
    m_selectedCount -= taken->selected ? 1 : 0;
    Q_EMIT genesRemoved(index, index);
    return taken;
}

void GenomeDocument::moveInChain(std::size_t from, std::size_t to)
{
    Q_EMIT geneAboutToBeMoved(from, to);
    m_genome->move(from, to);
    Q_EMIT geneMoved(from, to);
}

template <class Change>
void GenomeDocument::changeGene(std::size_t index, bool bytes, Change&& change)
{
    GeneRecord& gene = m_genome->gene(index);
    const bool wasSelected = gene.selected;
    change(gene);
    // When a change deselects a selected gene, the count goes down by 1 and up by 0.
    m_selectedCount = m_selectedCount - (wasSelected ? 1 : 0) + (gene.selected ? 1 : 0);
    if (bytes)
        Q_EMIT genesChanged(index, index);
    else
        Q_EMIT flagsChanged(index, index);
}

template <class Change> void GenomeDocument::replaceGenome(Change&& change)
{
    Q_EMIT genomeAboutToBeReplaced();
    change(*m_genome);
    // A replaced genome may differ anywhere, so the selected genes are counted again from the
    // start.
    m_selectedCount = m_genome->selectedCount();
    Q_EMIT genomeReplaced();
}

void GenomeDocument::applyEdit(const GeneRecord& gene, const GeneRecord& edited)
{
    // The gene is found by its address; one no longer in the genome makes no step.
    if (const auto index = m_genome->indexOf(&gene))
        m_history.push(new EditStep(*this, *index, edited));
}

bool GenomeDocument::deleteGene(const GeneRecord* gene)
{
    const auto index = m_genome->indexOf(gene);
    return index && deleteGeneAt(*index);
}

bool GenomeDocument::deleteGeneAt(std::size_t index)
{
    if (index >= m_genome->geneCount())
        return false;
    m_history.push(new DeleteStep(*this, index));
    return true;
}

const GeneRecord& GenomeDocument::addGene(std::unique_ptr<GeneRecord> gene, const QString& stepName)
{
    auto* step = new AddStep(*this, std::move(gene), stepName);
    // The address is read before the push because push runs apply, which moves the gene out of the
    // step.
    const GeneRecord* added = step->gene();
    m_history.push(step);
    return *added;
}

void GenomeDocument::moveGene(std::size_t from, std::size_t to, const QString& stepName)
{
    // Moving a gene onto its own place, or to or from a place beyond the chain, makes no step.
    if (from == to || from >= m_genome->geneCount() || to >= m_genome->geneCount())
        return;
    m_history.push(new MoveStep(*this, from, to, stepName));
}

Result<std::string> GenomeDocument::mergeGenes(Genome& source, const QString& stepName,
                                               MergeCounts* counts)
{
    // Versions are checked before the step is made because its apply calls value() on the merge
    // result without checking it.
    if (auto mismatch = VersionMismatchMessage(*m_genome, source))
        return Failure{*mismatch};
    auto* step = new MergeGenesStep(*this, source, stepName);
    m_history.push(step);
    // Counts are read after the push, since push ran apply, which filled the outcome.
    if (counts != nullptr)
        *counts = step->counts();
    return step->message();
}

void GenomeDocument::applyGenomeEdits(const std::vector<GenomeEdit>& edits, const Genome& there,
                                      const QString& stepName)
{
    // No step is made for no edits, which also keeps the step's focus from reading an empty list.
    if (!edits.empty())
        m_history.push(new GenomeEditsStep(*this, edits, there, stepName));
}

std::size_t GenomeDocument::changeSelectedHeaders(const GeneHeaderChange& change,
                                                  const QString& stepName)
{
    std::vector<HeaderChangeStep::Gene> changed;
    for (std::size_t index = 0; index < m_genome->geneCount(); ++index) {
        const GeneRecord& gene = m_genome->gene(index);
        if (!gene.selected)
            continue;
        GeneRecord edited = gene;
        // The change is tried on a copy; only genes whose header it changed take part, each entry
        // holding the new header and a set mark that the first swap puts in place.
        if (ApplyHeaderChange(edited, change, version()))
            changed.push_back({index, edited.header, true});
    }
    const std::size_t count = changed.size();
    if (count > 0)
        m_history.push(new HeaderChangeStep(*this, std::move(changed), stepName));
    // The number of genes changed; 0 means no step was made.
    return count;
}

void GenomeDocument::setSelected(const GeneRecord& gene, bool selected)
{
    if (const auto index = m_genome->indexOf(&gene))
        setSelected(std::vector<std::size_t>{*index}, selected);
}

void GenomeDocument::setSelected(const std::vector<std::size_t>& indexes, bool selected)
{
    // The announced range runs from the lowest to the highest changed index: changes at 7, 2 and 5
    // give flagsChanged(2, 7), taking in the unchanged genes between.
    std::size_t first = m_genome->geneCount();
    std::size_t last = 0;
    for (const std::size_t index : indexes) {
        if (index >= m_genome->geneCount())
            continue;
        GeneRecord& gene = m_genome->gene(index);
        if (gene.selected == selected)
            continue;
        gene.selected = selected;
        // Selection is not recorded in the history: an undo never changes it.
        m_selectedCount = selected ? m_selectedCount + 1 : m_selectedCount - 1;
        first = std::min(first, index);
        last = std::max(last, index);
    }
    if (first <= last)
        Q_EMIT flagsChanged(first, last);
}

Result<SearchOutcome> GenomeDocument::searchGenes(const Genome& stored)
{
    // A search may mark any gene, so the whole chain is announced; a failed search or an empty
    // genome sends nothing.
    auto outcome = SearchGenes(*m_genome, stored);
    if (outcome && !m_genome->empty())
        Q_EMIT flagsChanged(0, m_genome->geneCount() - 1);
    return outcome;
}

} // namespace hw::gui
