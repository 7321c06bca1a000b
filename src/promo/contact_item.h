// One row of the contact window: the network's icon, its name and the address, which a tap opens
// (formLink) or copies with a confirmation toast.
#pragma once

#include <functional>
#include <string>

#include "promo/contact_records.h"

namespace platform {
class Node;
}

namespace atelier {

class ContactItem {
 public:
  // Fills the row on `node`; `copiedText` is the toast shown after copying.
  ContactItem(platform::Node* node, const ContactData& data, std::string copiedText);

  ContactData data;

  // The tap on the address.
  void OnAddressTap() const;

 private:
  std::string copiedText_;
};

}  // namespace atelier
