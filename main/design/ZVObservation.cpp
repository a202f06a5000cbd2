#include "design/ZVObservation.h"

#include <QObject>

ZVObservation& ZVObservation::operator=(ZVObservation&& other) noexcept {
    if (this != &other) {
        reset();
        connection_ = other.connection_;
        other.connection_ = {};
    }
    return *this;
}

void ZVObservation::reset() {
    if (connection_)
        QObject::disconnect(connection_);
    connection_ = {};
}
