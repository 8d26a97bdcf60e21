#include "gui/browsers/ChemicalsWindow.h"

#include "core/chemistry/ChemicalCrossReference.h"
#include "gui/controls/KeyboardConventions.h"
#include "gui/document/DocumentChanges.h"
#include "gui/document/GenomeDocument.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UiTexts.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace hw::gui {
namespace {

constexpr const char* kGeneScheme = "gene";

QString GeneLinks(const std::vector<std::size_t>& genes)
{
    QStringList links;
    for (std::size_t index : genes) {
        links << QStringLiteral("<a href=\"%1:%2\">%3</a>")
                     .arg(QLatin1String(kGeneScheme))
                     .arg(index)
                     .arg(index + 1);
    }
    return links.join(QStringLiteral(", "));
}

QString ByteOrDash(const std::optional<std::uint8_t>& value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

QString Cell(const QString& text)
{
    return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

} // namespace

ChemicalsWindow::ChemicalsWindow(GenomeDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(&document)
{
    setObjectName(QStringLiteral("chemicalsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(UiText(kChemicalsTitle));
    resize(760, 420);

    m_table = new QTextBrowser(this);
    m_table->setObjectName(QStringLiteral("chemicalsTable"));
    m_table->setOpenLinks(false);
    m_table->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    CloseWithKeys(*this);
    connect(m_table, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        bool ok = false;
        const qulonglong index = url.path().toULongLong(&ok);
        if (url.scheme() == QLatin1String(kGeneScheme) && ok)
            Q_EMIT geneChosen(static_cast<std::size_t>(index));
    });
    connect(&document, &QObject::destroyed, this, &QWidget::close);
    FollowGeneChanges(document, this, [this] { fill(); });
    fill();
}

void ChemicalsWindow::fill()
{
    if (m_document == nullptr)
        return;
    const auto chemicals = CrossReferenceChemicals(m_document->genome());
    QString html = QStringLiteral("<html><body>");
    if (chemicals.empty()) {
        html += QStringLiteral("<p>") + UiText(kNoChemicals) + QStringLiteral("</p>");
    } else {
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
        for (const char* title : kChemicalColumnTitles)
            html += QStringLiteral("<th align=\"left\">") + QString::fromLatin1(title) +
                    QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
        for (const ChemicalEntry& chemical : chemicals) {
            html += QStringLiteral("<tr>") +
                    Cell(QString::fromStdString(chemical.name).toHtmlEscaped()) +
                    Cell(ByteOrDash(chemical.halfLife)) + Cell(ByteOrDash(chemical.initial)) +
                    Cell(GeneLinks(chemical.emitters)) + Cell(GeneLinks(chemical.receptors)) +
                    Cell(GeneLinks(chemical.reactions)) + Cell(GeneLinks(chemical.instincts)) +
                    Cell(GeneLinks(chemical.stimuli)) + QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");
    // The rows change in place: the window stays where the user scrolled it.
    const int vertical = m_table->verticalScrollBar()->value();
    const int horizontal = m_table->horizontalScrollBar()->value();
    m_table->setHtml(html);
    m_table->verticalScrollBar()->setValue(vertical);
    m_table->horizontalScrollBar()->setValue(horizontal);
}

} // namespace hw::gui
