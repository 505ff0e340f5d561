// The slot the table's controller registers in.
#include "screens/dialog_host.h"

namespace ft {

TableDialogHost* TableDialogHost::mInstance = nullptr;

}  // namespace ft
