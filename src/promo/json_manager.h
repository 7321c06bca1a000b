// Reads the module's tables into DataManager: the chosen language table, the promotion table and
// the link table. A repeated text or link ID keeps its first row (the repeat is logged).
#pragma once

namespace matrix {

class JsonManager {
 public:
  static void Init();
};

}  // namespace matrix
