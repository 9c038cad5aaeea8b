#include "infrastructure/files/dangerous_file_types.h"

#include <QSet>
#include <QStringList>

namespace {

const QSet<QString> &dangerousExtensions() {
    static const QSet<QString> extensions = [] {
        const QString list = QStringLiteral(
            // Windows: the unsafe attachment types that Windows and Outlook block.
            "ade adp app application appref-ms appx appxbundle asp aspx asx bas bat bgi cab cer chm cmd "
            "cnt com cpl crt csh der diagcab dll exe fxp gadget grp hlp hpj hta htc inf ins iso isp its "
            "jar jnlp js jse ksh library-ms lnk mad maf mag mam maq mar mas mat mau mav maw mcf mda mdb "
            "mde mdt mdw mdz msc msh msh1 msh1xml msh2 msh2xml mshxml msi msix msixbundle msp mst msu ocx "
            "ops osd pcd pif pl plg prf prg printerexport ps1 ps1xml ps2 ps2xml psc1 psc2 psd1 psdm1 pst "
            "py pyc pyo pyw pyz pyzw reg scf scr sct searchconnector-ms settingcontent-ms shb shs sys "
            "theme tmp url vb vbe vbp vbs vhd vhdx vsmacros vsw webpnp website ws wsb wsc wsf wsh xbap "
            "xll xnk "
            // Windows: disk images that mount with their contents unmarked, remote-desktop and
            // OneNote files, installer and search descriptions.
            "img rdp one onepkg appinstaller search-ms "
            // Office documents with macros.
            "docm dotm xlsm xltm xlam pptm potm ppsm ppam sldm "
            // Web pages and pictures with script, opened by the browser from a local file.
            "htm html xht xhtml svg svgz mht mhtml "
            // Linux desktops: launchers, shell scripts and self-running images.
            "desktop sh run appimage");
        const QStringList words = list.split(u' ', Qt::SkipEmptyParts);
        return QSet<QString>(words.cbegin(), words.cend());
    }();
    return extensions;
}

} // namespace

bool isDangerousFileType(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    return dangerousExtensions().contains(fileName.mid(dot + 1).trimmed().toLower());
}
