#pragma once

#include <cstddef>
#include <vector>

namespace app {

// A list filled afresh at every look whose items, and the text they hold, keep their room:
// clearing it frees nothing, so filling it again to no greater length allocates nothing. An
// item handed out again holds what it held before; the filler sets every field.
template <class T>
class ReusedList {
 public:
  void clear() { size_ = 0; }
  // The next item, at the end of the list.
  T& Add() {
    if (size_ == items_.size()) items_.emplace_back();
    return items_[size_++];
  }
  void reserve(std::size_t count) { items_.reserve(count); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t index) const { return items_[index]; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }

 private:
  std::vector<T> items_;
  std::size_t size_ = 0;
};

}  // namespace app
