// The slot the table's controller registers in.
#include "input/card_drop_receiver.h"

namespace ft {

CardDropReceiver* CardDropReceiver::mInstance = nullptr;

}  // namespace ft
