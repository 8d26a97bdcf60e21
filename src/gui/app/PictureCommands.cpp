// The View menu's pictures: the brain map and the biochemistry graph of the open genome.

#include "app/MainWindow.h"

namespace hw::gui {

PictureWindow* MainWindow::showPicture(PictureKind kind)
{
    if (!m_state.documentOpen())
        return nullptr;
    QPointer<PictureWindow>& window = kind == PictureKind::BrainMap ? m_brainMap : m_biochemistry;
    if (window == nullptr) {
        window = new PictureWindow(kind, m_state, this);
        // A shape clicked in the picture selects its gene in the browser shown; when the gene
        // list's filter hides the gene, the genes in file order show it.
        connect(window, &PictureWindow::geneChosen, this,
                [this](std::size_t gene) { showGene(gene, false); });
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

PictureWindow* MainWindow::pictureWindow(PictureKind kind) const
{
    return kind == PictureKind::BrainMap ? m_brainMap : m_biochemistry;
}

} // namespace hw::gui
