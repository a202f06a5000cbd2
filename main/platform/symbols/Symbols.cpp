#include "platform/symbols/Symbols.h"

#include "platform/paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

struct Entry {
    const char* symbol;
    const char* icon;
};

// Symbol name -> icon of Material Symbols (rounded). A ".fill" symbol takes
// the icon's filled form ("-fill") where the set has one. scripts/fetch-assets.sh
// reads the icon names of this table: keep one entry per line, in this form.
// clang-format off
constexpr Entry table[] = {
    {"arrow.clockwise", "refresh"},
    {"arrow.down.circle.fill", "arrow_circle_down-fill"},
    {"arrow.right", "arrow_forward"},
    {"arrow.right.circle", "arrow_circle_right"},
    {"arrow.triangle.2.circlepath", "sync"},
    {"arrow.triangle.branch", "call_split"},
    {"arrow.up", "arrow_upward"},
    {"arrow.up.circle.fill", "arrow_circle_up-fill"},
    {"arrow.up.forward", "arrow_outward"},
    {"arrow.up.forward.app", "open_in_new"},
    {"arrow.up.right", "north_east"},
    {"arrow.uturn.backward.circle", "undo"},
    {"arrow.uturn.forward", "redo"},
    {"bolt.horizontal.circle", "bolt"},
    {"books.vertical", "library_books"},
    {"briefcase", "business_center"},
    {"briefcase.fill", "business_center-fill"},
    {"bubble.left", "chat_bubble"},
    {"bubble.left.and.bubble.right", "forum"},
    {"bubble.left.and.text.bubble.right", "forum"},
    {"bubble.left.and.text.bubble.right.fill", "forum-fill"},
    {"bubble.left.fill", "chat_bubble-fill"},
    {"building.2", "domain"},
    {"calendar", "calendar_today"},
    {"camera.viewfinder", "center_focus_strong"},
    {"chart.bar.doc.horizontal", "analytics"},
    {"chart.line.uptrend.xyaxis", "trending_up"},
    {"checkmark", "check"},
    {"checkmark.bubble", "mark_chat_read"},
    {"checkmark.circle", "check_circle"},
    {"checkmark.circle.fill", "check_circle-fill"},
    {"checkmark.seal", "verified"},
    {"checkmark.seal.fill", "verified-fill"},
    {"chevron.backward", "chevron_backward"},
    {"chevron.down", "keyboard_arrow_down"},
    {"chevron.left", "chevron_left"},
    {"chevron.left.forwardslash.chevron.right", "code"},
    {"chevron.right", "chevron_right"},
    {"circle", "circle"},
    {"circle.dotted", "radio_button_unchecked"},
    {"clock.arrow.circlepath", "history"},
    {"cpu", "memory"},
    {"doc.on.clipboard", "content_paste"},
    {"doc.on.doc", "content_copy"},
    {"ellipsis", "more_horiz"},
    {"envelope", "mail"},
    {"exclamationmark.bubble", "chat_error"},
    {"exclamationmark.circle", "error"},
    {"exclamationmark.triangle", "warning"},
    {"exclamationmark.triangle.fill", "warning-fill"},
    {"eye", "visibility"},
    {"face.smiling", "sentiment_satisfied"},
    {"figure.2.and.child.holdinghands", "family_restroom"},
    {"figure.and.child.holdinghands", "family_restroom"},
    {"film", "movie"},
    {"film.fill", "movie-fill"},
    {"film.stack", "video_library"},
    {"fork.knife", "restaurant"},
    {"forward.end", "skip_next"},
    {"gauge.with.dots.needle.67percent", "speed"},
    {"graduationcap", "school"},
    {"hand.raised", "front_hand"},
    {"hourglass", "hourglass_empty"},
    {"icloud.and.arrow.up", "cloud_upload"},
    {"info.circle.fill", "info-fill"},
    {"lightbulb", "lightbulb"},
    {"link", "link"},
    {"list.bullet.clipboard", "assignment"},
    {"list.bullet.rectangle", "list_alt"},
    {"list.bullet.rectangle.portrait", "list_alt"},
    {"macwindow", "web_asset"},
    {"magnifyingglass", "search"},
    {"megaphone", "campaign"},
    {"megaphone.fill", "campaign-fill"},
    {"mic", "mic"},
    {"mic.fill", "mic-fill"},
    {"minus", "remove"},
    {"moon.stars", "dark_mode"},
    {"music.note", "music_note"},
    {"paintbrush.pointed.fill", "brush-fill"},
    {"paperclip", "attach_file"},
    {"paperplane.fill", "send-fill"},
    {"pencil", "edit"},
    {"pencil.and.scribble", "draw"},
    {"person.badge.plus", "person_add"},
    {"person.crop.circle", "account_circle"},
    {"person.crop.circle.badge.checkmark", "how_to_reg"},
    {"person.crop.rectangle.stack.fill", "contacts-fill"},
    {"person.crop.square", "account_box"},
    {"person.text.rectangle", "badge"},
    {"photo", "image"},
    {"photo.artframe", "wallpaper"},
    {"photo.badge.plus", "add_photo_alternate"},
    {"photo.on.rectangle", "photo_library"},
    {"plus", "add"},
    {"point.3.connected.trianglepath.dotted", "hub"},
    {"questionmark.bubble", "contact_support"},
    {"questionmark.circle", "help"},
    {"rectangle.bottomhalf.inset.filled", "bottom_panel_open"},
    {"rectangle.split.2x1", "splitscreen_left"},
    {"sailboat.fill", "sailing-fill"},
    {"sidebar.right", "dock_to_left"},
    {"sparkles", "star_shine"},
    {"square.and.arrow.up", "ios_share"},
    {"square.and.pencil", "edit_square"},
    {"square.grid.2x2", "grid_view"},
    {"square.grid.3x1.below.line.grid.1x2", "dashboard"},
    {"star", "star"},
    {"star.fill", "star-fill"},
    {"stethoscope", "stethoscope"},
    {"stop.fill", "stop-fill"},
    {"sun.horizon", "wb_twilight"},
    {"tablecells", "table"},
    {"testtube.2", "science"},
    {"text.badge.minus", "playlist_remove"},
    {"text.bubble", "chat"},
    {"text.viewfinder", "document_scanner"},
    {"theatermask.and.paintbrush", "theater_comedy"},
    {"wand.and.stars", "wand_stars"},
    {"waveform", "graphic_eq"},
    {"xmark", "close"},
    {"xmark.circle", "cancel"},
    {"xmark.octagon.fill", "dangerous-fill"},
};
// clang-format on

const QHash<QString, QString>& map() {
    static const QHash<QString, QString> hash = [] {
        QHash<QString, QString> h;
        for (const Entry& entry : table)
            h.insert(QLatin1String(entry.symbol), QLatin1String(entry.icon));
        return h;
    }();
    return hash;
}

}  // namespace

namespace Symbols {

std::optional<QString> iconName(const QString& symbol) {
    const auto it = map().constFind(symbol);
    if (it == map().cend())
        return std::nullopt;
    return *it;
}

QString folder() {
    return QDir(Paths::resources()).filePath(QStringLiteral("Symbols"));
}

std::optional<QString> file(const QString& symbol) {
    const auto icon = iconName(symbol);
    if (!icon)
        return std::nullopt;
    const QString path = QDir(folder()).filePath(*icon + QStringLiteral(".svg"));
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

QStringList symbolNames() {
    QStringList names = map().keys();
    names.sort();
    return names;
}

QStringList iconNames() {
    QStringList names = map().values();
    names.sort();
    names.removeDuplicates();
    return names;
}

}  // namespace Symbols
