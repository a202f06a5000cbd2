#include "design/ZVAppHeader.h"

#include "design/KeepPainted.h"
#include "design/ZVType.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include <cmath>

ZVAppHeader::ZVAppHeader(const QString& name, const std::optional<QPixmap>& icon, qreal size, QWidget* parent)
    : QWidget(parent) {
    const int side = int(std::lround(size));
    iconView_ = new QLabel(this);
    iconView_->setFixedSize(side, side);
    iconView_->setScaledContents(false);
    iconView_->setAlignment(Qt::AlignCenter);
    QPixmap picture =
        icon ? *icon : QApplication::windowIcon().pixmap(QSize(side, side), devicePixelRatioF());
    if (!picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        picture = picture.scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        iconView_->setPixmap(picture);
    }

    nameLabel_ = new QLabel(name, this);
    nameLabel_->setFont(ZVType::bodyStrong());
    nameLabel_->setTextInteractionFlags(Qt::NoTextInteraction);
    keepPainted<QLabel>(nameLabel_, [](QLabel* label) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ZV::text().resolve(label));
        label->setPalette(palette);
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(iconView_, 0, Qt::AlignVCenter);
    row->addWidget(nameLabel_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setAccessibleName(name);
}
