/*
 * Asks the user before writing genes that would not read back as written, and returns true at once
 * when there is nothing to report. The unreadable empty version-1 finding replaces the per-gene
 * list, which is capped with a count of the rest.
 */
#include "gui/controls/ReadBackWarning.h"

#include "core/catalogue/GeneCatalogue.h"
#include "core/genome/ReadBackCheck.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

#include <QStringList>

namespace hw::gui {
namespace {

constexpr std::size_t kListedAtMost = 12;

} // namespace

bool ConfirmWritingUnreadableGenes(QWidget* owner, const Genome& genome, GeneSelection which)
{
    const auto problems = FindReadBackProblems(genome, which);
    const bool unreadableEmpty = WouldWriteUnreadableEmptyV1(genome, which);
    if (problems.empty() && !unreadableEmpty)
        return true;

    QStringList lines;
    if (unreadableEmpty) {
        // The finding as a sentence of its own.
        QString sentence = QString::fromStdString(UnreadableEmptyV1Text()) + QLatin1Char('.');
        // The finding's text is joined into a sentence, so its first letter is raised.
        sentence[0] = sentence[0].toUpper();
        lines << sentence;
    } else {
        lines << UiText(kReadBackIntro);
        for (std::size_t i = 0; i < problems.size() && i < kListedAtMost; ++i) {
            const GeneRecord& gene = genome.gene(problems[i].index);
            // Gene numbers are shown counting from 1.
            lines << UiText(kReadBackGeneLine)
                         .arg(problems[i].index + 1)
                         .arg(QString::fromStdString(DescribeGeneLine(genome.version(), gene.type(),
                                                                      gene.subtype(), gene.id())))
                         .arg(QString::fromStdString(DescribeReadBackProblem(problems[i])));
        }
        // With 15 problems, 12 are listed and this line reports the other 3.
        if (problems.size() > kListedAtMost)
            lines << UiText(kReadBackMore).arg(problems.size() - kListedAtMost);
    }
    lines << QString() << UiText(kReadBackQuestion);
    // No is the default button, and only Yes lets the write go ahead.
    return Dialogs().ask(owner, UiText(kReadBackCaption), lines.join(QLatin1Char('\n')),
                         QuestionButtons::YesNo, MessageIcon::Warning, Answer::No) == Answer::Yes;
}

} // namespace hw::gui
