/*
 * Hands out one shared record, so what one window writes another can read.
 */
#include "data/model/partner/LayOut.h"

#include "runtime/core/App.h"

namespace kesra {

rt::Ref<LayOut> LayOut::getInstance() { return &rt::instance<LayOut>(); }

}  // namespace kesra
