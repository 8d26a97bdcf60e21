/*
 * Asks for a file, writes the picture there, and reports any failure in an error box.
 */
#include "gui/pictures/PictureExport.h"

#include "drawing/PicturePainter.h"
#include "gui/platform/Translations.h"
#include "gui/platform/UserDialogs.h"

namespace hw::gui {

void ExportPicture(QWidget* owner, const drawing::Picture& picture)
{
    const QString fileName = ChooseFileToSaveOrOverwrite(owner, FileKind::Picture);
    if (fileName.isEmpty())
        return;
    const Status written = drawing::WritePicture(picture, fileName);
    if (!written) {
        QString text = CoreText(written.error());
        // The detail, when there is one, goes on a second line below the main message.
        if (!written.detail().empty())
            text += QStringLiteral("\n") + CoreText(written.detail());
        ShowError(owner, text);
    }
}

} // namespace hw::gui
