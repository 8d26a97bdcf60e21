#pragma once

#include "drawing/Picture.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;

// The brain map and the biochemistry graph of the open genome, each in a window of its own. A
// window is a view over the document: it draws the picture again after every change the document
// announces (an edit, a gene come or gone, an undo or redo) and closes with the document. A click
// on a shape shows its gene in the main window's browser; a double click opens the gene's editor
// (the lobe sheet on the brain map) and its confirmed change goes to the document as one step.
// "Export..." writes the picture as SVG or PNG.
namespace hw::gui {

struct AppState;
class GenomeDocument;
class PictureView;

enum class PictureKind { BrainMap, Biochemistry };

class PictureWindow : public QWidget {
    Q_OBJECT

public:
    PictureWindow(PictureKind kind, AppState& state, QWidget* parent);

    PictureKind kind() const { return m_kind; }
    PictureView& view() { return *m_view; }
    const drawing::Picture& picture() const { return m_picture; }
    // The chemical whose neighbourhood the graph shows; none for the whole graph.
    std::optional<std::uint8_t> around() const { return m_around; }
    void showAround(std::optional<std::uint8_t> code);

Q_SIGNALS:
    // The user clicked the shape of the gene at this place of the chain.
    void geneChosen(std::size_t gene);

private:
    void redraw();
    void fillChemicals();
    void openGene(std::size_t gene);
    void exportPicture();

    PictureKind m_kind;
    AppState& m_state;
    QPointer<GenomeDocument> m_document;
    PictureView* m_view = nullptr;
    QComboBox* m_chemicals = nullptr;
    QLabel* m_problem = nullptr;
    drawing::Picture m_picture;
    std::optional<std::uint8_t> m_around;
};

} // namespace hw::gui
