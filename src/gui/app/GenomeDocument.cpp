/*
 * Keeps the genome behind a QUndoStack: every change is a DocumentStep subclass pushed onto
 * m_history, and QUndoStack::push calls redo at once, so the change is made at push time. redo and
 * undo hand off to apply and revert, which return the gene the views should focus, and stepApplied
 * emits restored for undos and later redos but not for the first apply. The stack's clean state
 * drives modifiedChanged. Steps keep references and pointers to genes, and the destructor clears
 * the history with its signals blocked.
 */
#include "app/GenomeDocument.h"

#include <QUndoCommand>

namespace hw::gui {

// A step of the history. `apply` makes the change, `revert` takes it back; both return the gene
// the views should show afterwards.
class DocumentStep : public QUndoCommand {
public:
    DocumentStep(GenomeDocument& document, const QString& name)
        : QUndoCommand(name), m_document(document)
    {}

    // The first redo runs inside push, as the user's own action, so no restored is emitted then;
    // only redos after an undo emit it.
    void redo() final
    {
        const GeneRecord* focus = apply(genome());
        m_document.stepApplied(focus, m_firstTime);
        m_firstTime = false;
    }
    // Every undo emits restored, since the genes now differ from what the views last showed.
    void undo() final { m_document.stepApplied(revert(genome()), false); }

protected:
    virtual const GeneRecord* apply(Genome& genome) = 0;
    virtual const GeneRecord* revert(Genome& genome) = 0;
    Genome& genome() { return m_document.genome(); }

private:
    GenomeDocument& m_document;
    bool m_firstTime = true;
};

namespace {

class EditStep final : public DocumentStep {
public:
    EditStep(GenomeDocument& document, GeneRecord& gene, const GeneRecord& edited)
        : DocumentStep(document, QStringLiteral("Edit gene")), m_gene(gene),
          m_header(edited.header), m_data(edited.data)
    {}

protected:
    // The step holds the other version of the bytes: before the first apply it holds the edited
    // ones, afterwards the old ones. This is why apply and revert are the same swap.
    const GeneRecord* apply(Genome&) override
    {
        swapContent();
        // The gene's earlier modified flag is saved so an undo can put back an unmodified mark.
        m_wasModified = m_gene.modified;
        m_gene.modified = true;
        return &m_gene;
    }
    const GeneRecord* revert(Genome&) override
    {
        swapContent();
        m_gene.modified = m_wasModified;
        return &m_gene;
    }

private:
    void swapContent()
    {
        std::swap(m_gene.header, m_header);
        std::swap(m_gene.data, m_data);
    }

    GeneRecord& m_gene;
    std::array<std::uint8_t, kMaxHeaderSize> m_header;
    std::vector<std::uint8_t> m_data;
    bool m_wasModified = false;
};

class DeleteStep final : public DocumentStep {
public:
    DeleteStep(GenomeDocument& document, std::size_t index)
        : DocumentStep(document, QStringLiteral("Delete gene")), m_index(index)
    {}

protected:
    // The removed gene is owned by the step until a revert. The focus is the gene that slid into
    // its place: deleting index 2 of 3 leaves 2 genes, 2 < 2 fails, so the focus is nullptr.
    const GeneRecord* apply(Genome& genome) override
    {
        m_gene = genome.take(m_index);
        return m_index < genome.geneCount() ? &genome.gene(m_index) : nullptr;
    }
    const GeneRecord* revert(Genome& genome) override
    {
        return &genome.insert(m_index, std::move(m_gene));
    }

private:
    std::size_t m_index;
    std::unique_ptr<GeneRecord> m_gene;
};

class AddStep final : public DocumentStep {
public:
    // The address is taken while the step still owns the gene, because apply moves the unique_ptr
    // into the genome.
    AddStep(GenomeDocument& document, std::unique_ptr<GeneRecord> gene, const QString& name)
        : DocumentStep(document, name), m_gene(std::move(gene)), m_address(m_gene.get())
    {}
    GeneRecord* gene() const { return m_address; }

protected:
    const GeneRecord* apply(Genome& genome) override { return &genome.append(std::move(m_gene)); }
    // Later steps are undone first, so the gene this step appended is the last one again.
    const GeneRecord* revert(Genome& genome) override
    {
        m_gene = genome.take(genome.geneCount() - 1);
        return nullptr;
    }

private:
    std::unique_ptr<GeneRecord> m_gene;
    GeneRecord* m_address;
};

class MoveStep final : public DocumentStep {
public:
    MoveStep(GenomeDocument& document, std::size_t from, std::size_t to, const QString& name)
        : DocumentStep(document, name), m_from(from), m_to(to)
    {}

protected:
    // Moving 1 to 4 is undone by moving 4 to 1; both return the moved gene at its new place.
    const GeneRecord* apply(Genome& genome) override
    {
        genome.move(m_from, m_to);
        return &genome.gene(m_to);
    }
    const GeneRecord* revert(Genome& genome) override
    {
        genome.move(m_to, m_from);
        return &genome.gene(m_from);
    }

private:
    std::size_t m_from;
    std::size_t m_to;
};

class MergeStep final : public DocumentStep {
public:
    MergeStep(GenomeDocument& document, Genome& source, const QString& name)
        : DocumentStep(document, name), m_firstSource(&source),
          m_source(std::make_unique<Genome>(source.version()))
    {}
    const std::string& message() const { return m_message; }

protected:
    const GeneRecord* apply(Genome& genome) override
    {
        // The first apply draws from the caller's genome, and later redos draw from m_source,
        // which revert refills. m_firstSource is cleared so the caller's genome is used once only.
        Genome& source = m_firstSource != nullptr ? *m_firstSource : *m_source;
        m_firstSource = nullptr;
        auto merged = MergeGenes(genome, source);
        // The versions were compared before the step was made, so the merge cannot fail here.
        m_outcome = std::move(merged.value());
        m_message = m_outcome.message;
        // The focus is the gene of the merge's first step, or nullptr when nothing merged.
        return m_outcome.steps.empty() ? nullptr : &genome.gene(m_outcome.steps.front().index);
    }

    // Undoes the merge step by step, last first, and keeps the moved genes, in their first
    // order, for a redo.
    const GeneRecord* revert(Genome& genome) override
    {
        std::vector<std::unique_ptr<GeneRecord>> moved;
        const GeneRecord* focus = nullptr;
        // The steps are walked last first, so each recorded index is still valid when it is
        // reached. A replaced gene is put back and the merged gene comes out; an added gene is
        // just taken.
        for (auto step = m_outcome.steps.rbegin(); step != m_outcome.steps.rend(); ++step) {
            if (step->replaced) {
                focus = step->replaced.get();
                moved.push_back(genome.replace(step->index, std::move(step->replaced)));
            } else {
                moved.push_back(genome.take(step->index));
            }
        }
        m_outcome.steps.clear();
        // moved was filled last first, so appending it backwards gives m_source the genes in their
        // first order for the next redo.
        for (auto gene = moved.rbegin(); gene != moved.rend(); ++gene)
            m_source->append(std::move(*gene));
        return focus;
    }

private:
    Genome* m_firstSource;
    std::unique_ptr<Genome> m_source;
    MergeOutcome m_outcome;
    std::string m_message;
};

} // namespace

GenomeDocument::GenomeDocument(std::unique_ptr<Genome> genome, QString fileName, QObject* parent)
    : QObject(parent), m_genome(std::move(genome)), m_fileName(std::move(fileName))
{
    // cleanChanged reports clean, and the document reports the opposite.
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

GenomeDocument::~GenomeDocument()
{
    // The steps may hold genes; they go before the genome they belonged to. Nobody is told: the
    // document is going away.
    QSignalBlocker quiet(&m_history);
    m_history.clear();
}

void GenomeDocument::stepApplied(const GeneRecord* focus, bool firstTime)
{
    if (!firstTime)
        Q_EMIT restored(focus);
}

void GenomeDocument::applyEdit(GeneRecord& gene, const GeneRecord& edited)
{
    m_history.push(new EditStep(*this, gene, edited));
}

bool GenomeDocument::deleteGene(const GeneRecord* gene)
{
    // A gene that is not in the genome pushes no step, so the history is unchanged.
    auto index = m_genome->indexOf(gene);
    if (!index)
        return false;
    m_history.push(new DeleteStep(*this, *index));
    return true;
}

GeneRecord& GenomeDocument::addGene(std::unique_ptr<GeneRecord> gene, const QString& stepName)
{
    auto* step = new AddStep(*this, std::move(gene), stepName);
    // Read before push, because push runs apply, which moves the gene out of the step.
    GeneRecord* added = step->gene();
    m_history.push(step);
    return *added;
}

void GenomeDocument::moveGene(std::size_t from, std::size_t to, const QString& stepName)
{
    // A move onto itself adds no entry to the history.
    if (from == to)
        return;
    m_history.push(new MoveStep(*this, from, to, stepName));
}

Result<std::string> GenomeDocument::mergeGenes(Genome& source, const QString& stepName)
{
    if (auto mismatch = VersionMismatchMessage(*m_genome, source))
        return Failure{*mismatch};
    auto* step = new MergeStep(*this, source, stepName);
    m_history.push(step);
    // push has already run apply, so the message of the merge is set.
    return step->message();
}

void GenomeDocument::setSelected(GeneRecord& gene, bool selected)
{
    // Selection is kept out of the history and does not mark the document modified; an unchanged
    // flag emits nothing.
    if (gene.selected == selected)
        return;
    gene.selected = selected;
    Q_EMIT selectionChanged(&gene);
}

} // namespace hw::gui
