/*
 * Connects one callback to the five document signals for genes inserted, removed, moved, changed
 * and the genome replaced; flag changes are left out. Each connection uses `context`, so it ends
 * when `context` is destroyed.
 */
#include "gui/document/DocumentChanges.h"

#include "gui/document/GenomeDocument.h"

namespace hw::gui {

void FollowGeneChanges(GenomeDocument& document, QObject* context, std::function<void()> changed)
{
    const auto call = [changed = std::move(changed)] { changed(); };
    QObject::connect(&document, &GenomeDocument::genesInserted, context, call);
    QObject::connect(&document, &GenomeDocument::genesRemoved, context, call);
    QObject::connect(&document, &GenomeDocument::geneMoved, context, call);
    QObject::connect(&document, &GenomeDocument::genesChanged, context, call);
    QObject::connect(&document, &GenomeDocument::genomeReplaced, context, call);
}

} // namespace hw::gui
