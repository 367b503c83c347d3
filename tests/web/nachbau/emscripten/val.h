// A stand-in for emscripten::val, so that the page's binding files compile
// and run natively (in the fast label and under the sanitizers): the
// JavaScript values they build and read, as a small tree. Objects and
// arrays are shared as in JavaScript (a copy refers to the same one); only
// what the binding files use is here: object(), array(), set(), push,
// operator[], length, as<T>(), and the Uint8Array of a memory view, whose
// set(bytes) writes into the memory it views.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace emscripten {

template <class T>
struct memory_view {
  std::size_t groesse;
  const T* daten;
};

template <class T>
memory_view<T> typed_memory_view(std::size_t groesse, const T* daten) {
  return {groesse, daten};
}

class val {
 public:
  using Liste = std::shared_ptr<std::vector<val>>;
  using Objekt = std::shared_ptr<std::map<std::string, val>>;

  val() = default;
  template <class T>
  explicit val(const T& x) {
    if constexpr (std::is_same_v<T, bool>) {
      art_ = Art::Wahrheit;
      wahr_ = x;
    } else if constexpr (std::is_arithmetic_v<T>) {
      art_ = Art::Zahl;
      zahl_ = static_cast<double>(x);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      art_ = Art::Text;
      text_ = std::string(std::string_view(x));
    } else {
      static_assert(!sizeof(T), "a value the binding files do not hand to JavaScript");
    }
  }
  template <class T>
  explicit val(const memory_view<T>& v)
      : art_(Art::Bytes),
        text_(reinterpret_cast<const char*>(v.daten), v.groesse * sizeof(T)),
        speicher_(const_cast<char*>(reinterpret_cast<const char*>(v.daten))) {}

  static val object() {
    val v;
    v.art_ = Art::Objekt;
    v.objekt_ = std::make_shared<std::map<std::string, val>>();
    return v;
  }
  static val array() {
    val v;
    v.art_ = Art::Liste;
    v.liste_ = std::make_shared<std::vector<val>>();
    return v;
  }
  // Only Uint8Array, whose new_ copies the bytes of a memory view.
  static val global(const char* name) {
    if (std::string_view(name) != "Uint8Array") throw std::logic_error(name);
    return val();
  }
  val new_(const val& ansicht) const {
    val kopie = ansicht;
    kopie.speicher_ = nullptr;  // its own bytes
    return kopie;
  }

  template <class T>
  void set(std::string_view name, const T& x) {
    Pruefen(Art::Objekt);
    (*objekt_)[std::string(name)] = val(x);
  }

  template <class R, class T>
  R call(const char* name, const T& x) {
    if (std::string_view(name) == "set") {
      // A Uint8Array's set(bytes): the bytes written from the start of the
      // memory viewed, which must hold them (a RangeError otherwise).
      Pruefen(Art::Bytes);
      if constexpr (std::is_same_v<T, val>) {
        x.Pruefen(Art::Bytes);
        if (speicher_ == nullptr)
          throw std::logic_error("set: the stand-in writes only into a memory view");
        if (x.text_.size() > text_.size()) throw std::range_error("set: more bytes than the view");
        x.text_.copy(speicher_, x.text_.size());
        text_.replace(0, x.text_.size(), x.text_);
      } else {
        throw std::logic_error("set takes a Uint8Array");
      }
    } else {
      if (std::string_view(name) != "push") throw std::logic_error(name);
      Pruefen(Art::Liste);
      liste_->push_back(val(x));
    }
    if constexpr (!std::is_void_v<R>) return R{};
  }

  // A member (undefined when there is none; "length" of an array), or an
  // element (undefined beyond the end).
  val operator[](std::string_view name) const {
    if (art_ == Art::Liste && name == "length") return val(static_cast<double>(liste_->size()));
    if (art_ == Art::Bytes && name == "length") return val(static_cast<double>(text_.size()));
    Pruefen(Art::Objekt);
    const auto it = objekt_->find(std::string(name));
    return it == objekt_->end() ? val() : it->second;
  }
  val operator[](const char* name) const { return (*this)[std::string_view(name)]; }
  val operator[](const std::string& name) const { return (*this)[std::string_view(name)]; }
  template <class I>
  requires(std::is_integral_v<I> || std::is_enum_v<I>) val operator[](I i) const {
    Pruefen(Art::Liste);
    const auto k = static_cast<std::size_t>(i);
    return k < liste_->size() ? (*liste_)[k] : val();
  }

  template <class T>
  T as() const {
    if constexpr (std::is_same_v<T, bool>) {
      Pruefen(Art::Wahrheit);
      return wahr_;
    } else if constexpr (std::is_arithmetic_v<T>) {
      Pruefen(Art::Zahl);
      return static_cast<T>(zahl_);
    } else {
      static_assert(std::is_same_v<T, std::string>);
      Pruefen(Art::Text);
      return text_;
    }
  }

  // For the tests: what the value is.
  bool istUndefiniert() const { return art_ == Art::Undefiniert; }
  std::size_t laenge() const {
    Pruefen(Art::Liste);
    return liste_->size();
  }
  const std::string& bytes() const {
    Pruefen(Art::Bytes);
    return text_;
  }

 private:
  enum class Art { Undefiniert, Wahrheit, Zahl, Text, Liste, Objekt, Bytes };
  // A value used as what it is not is an error of the binding (a TypeError
  // or a wrong value in the browser).
  void Pruefen(Art art) const {
    if (art_ != art) throw std::logic_error("emscripten::val of another kind");
  }

  Art art_ = Art::Undefiniert;
  bool wahr_ = false;
  double zahl_ = 0;
  std::string text_;          // also the bytes of a Uint8Array
  char* speicher_ = nullptr;  // the memory a Uint8Array views
  Liste liste_;
  Objekt objekt_;
};

}  // namespace emscripten
