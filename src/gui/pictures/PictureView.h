#pragma once

#include "drawing/Picture.h"

#include <QGraphicsView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// A picture in a graphics view: one item per shape and per link, so that the view finds what the
// user clicks. The wheel zooms about the pointer and dragging the background pans; a click on a
// shape chooses its gene (on a pedigree, its creature) and a double click asks to open it.
namespace hw::gui {

class PictureView : public QGraphicsView {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // Shows the picture in place of the one shown; the zoom stays, the chosen gene stays chosen
    // while the picture still has it.
    void showPicture(const drawing::Picture& picture);
    // Marks the shape of a gene as chosen (none: no shape).
    void chooseGene(std::optional<std::size_t> gene);
    std::optional<std::size_t> chosenGene() const { return m_chosen; }
    // The scene rectangle of the shape of a gene or a chemical, or an empty one.
    QRectF shapeRectOfGene(std::size_t gene) const;
    QRectF shapeRectOfChemical(std::uint8_t code) const;
    // The same for the creatures of a pedigree, by their index among the family's members.
    void chooseMember(std::optional<std::size_t> member);
    std::optional<std::size_t> chosenMember() const { return m_chosenMember; }
    QRectF shapeRectOfMember(std::size_t member) const;

    void zoomBy(double factor);
    // Shows the whole picture, and keeps showing it whole as the view changes size (the window
    // shown, resized, a new layout) until the user zooms.
    void fitPicture();

Q_SIGNALS:
    void geneClicked(std::size_t gene);
    void geneDoubleClicked(std::size_t gene);
    void chemicalDoubleClicked(std::uint8_t code);
    void memberClicked(std::size_t member);
    void memberDoubleClicked(std::size_t member);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const drawing::PictureShape* shapeAt(QPoint position) const;
    // The scene rectangle of the first shape that is `wanted`, or an empty one.
    QRectF shapeRectWhere(const std::function<bool(const drawing::PictureShape&)>& wanted) const;
    bool isChosen(const drawing::PictureShape& shape) const;
    void markChosen();

    bool m_keepFitted = false;
    std::optional<std::size_t> m_chosen;
    std::optional<std::size_t> m_chosenMember;
};

} // namespace hw::gui
