#pragma once

#include <QObject>

#include <functional>

// For windows that show something worked out from the whole genome (its organs, its chemicals,
// its check): they do it again whenever the genes change.
namespace hw::gui {

class GenomeDocument;

// Calls `changed` after every change of the document's genes or of their order (not of their
// flags), made, undone or redone, for as long as `context` lives.
void FollowGeneChanges(GenomeDocument& document, QObject* context, std::function<void()> changed);

} // namespace hw::gui
