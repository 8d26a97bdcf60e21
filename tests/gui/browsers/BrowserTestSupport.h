#pragma once

#include "MenuActions.h"
#include "ScriptedUserDialogs.h"
#include "TestGenomes.h"
#include "core/genome/StoredGenes.h"
#include "gui/actions/DocumentActions.h"
#include "gui/actions/PictureActions.h"
#include "gui/actions/ViewActions.h"
#include "gui/app/MainWindow.h"
#include "gui/browsers/GeneBrowser.h"
#include "gui/browsers/GeneRowsModel.h"
#include "gui/browsers/GeneView.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// A main window with a genome opened from a file, its browsers found by name, and the models
// of both lists checked by QAbstractItemModelTester for as long as the window lives.
namespace hw::gui::test {

// The genes the gene list should show for the genome and the filter: those that pass it, by
// gene type, sub type and sub type number, the same kind in chain order.
inline std::vector<const GeneRecord*> ListChosenAnew(const Genome& genome, const GeneFilter& filter)
{
    std::vector<const GeneRecord*> listed;
    for (const auto& gene : genome.genes()) {
        if (PassesGeneFilter(*gene, genome.version(), filter))
            listed.push_back(gene.get());
    }
    std::stable_sort(listed.begin(), listed.end(), [](const GeneRecord* a, const GeneRecord* b) {
        return a->identityKey() < b->identityKey();
    });
    return listed;
}

class BrowserWindow {
public:
    BrowserWindow() : m_window(std::make_unique<MainWindow>())
    {
        m_window->show();
        for (GeneView* view : {listView(), orderView()})
            new QAbstractItemModelTester(view->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest,
                                         m_window.get());
    }

    MainWindow& window() { return *m_window; }
    AppState& state() { return m_window->state(); }
    GenomeDocument& document() { return *state().document; }
    const Genome& genome() { return document().genome(); }
    QWidget& list() { return *m_window->geneListBrowser(); }
    QWidget& order() { return *m_window->geneOrderBrowser(); }
    GeneView* listView() { return list().findChild<GeneView*>(QStringLiteral("geneList")); }
    GeneView* orderView() { return order().findChild<GeneView*>(QStringLiteral("geneOrder")); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString writeGenome(const QString& name, GenomeVersion version,
                        const std::vector<hw::test::GeneSpec>& genes)
    {
        return writeBytes(name, hw::test::GenomeBytes(version, genes));
    }
    QString writeBytes(const QString& name, const hw::test::Bytes& bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }
    QByteArray readFile(const QString& fileName) const
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the genome the way a file named on the command line is opened.
    void open(GenomeVersion version, const std::vector<hw::test::GeneSpec>& genes)
    {
        m_window->documents().openFile(writeGenome(QStringLiteral("open.gen"), version, genes));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

inline QAbstractButton* Button(QWidget& parent, const char* name)
{
    return parent.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// Clicks a button or radio button with the mouse, as the user would: a hidden or disabled one
// does not react.
inline void Click(QWidget& parent, const char* name)
{
    QAbstractButton* button = Button(parent, name);
    QVERIFY2(button != nullptr, name);
    // A radio button takes clicks on its indicator and label only.
    const QPoint point = button->inherits("QRadioButton")
                             ? QPoint(button->height() / 2, button->height() / 2)
                             : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, point);
}

inline QString LabelText(QWidget& parent, const char* name)
{
    const auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Clicks a row of a list.
inline void ClickRow(GeneView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 1);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

inline QString Cell(const GeneView& view, int row, int column)
{
    return view.model()->index(row, column).data().toString();
}

inline QStringList Column(const GeneView& view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        texts << Cell(view, row, column);
    return texts;
}

// The gene of a row as its status picture shows it: selected 8, modified 4, injected 2, found 1.
inline int StatusPicture(const GeneView& view, int row)
{
    const auto* gene =
        view.model()->index(row, 0).data(GeneRowsModel::GeneRole).value<const GeneRecord*>();
    return gene != nullptr ? gene->statusIndex() : -1;
}

} // namespace hw::gui::test
