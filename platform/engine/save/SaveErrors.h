#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Every failure of the save store derives from this.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store file cannot be opened, created, written or moved aside.
class SaveStoreError : public SaveError {
public:
    using SaveError::SaveError;
};

// A failure that concerns one key only; the other keys still read.
class SaveValueError : public SaveError {
public:
    SaveValueError(std::string key, const std::string& message) : SaveError(message), key(std::move(key)) {}
    const std::string& Key() const { return key; }

private:
    std::string key;
};

// `Load` without a default for a key that holds nothing.
class SaveKeyNotFound : public SaveValueError {
public:
    explicit SaveKeyNotFound(const std::string& key);
};

// The key holds a value of another type than the one asked for.
class SaveTypeMismatch : public SaveValueError {
public:
    SaveTypeMismatch(const std::string& key, std::string storedType, std::string requestedType);
    const std::string& StoredType() const { return storedType; }
    const std::string& RequestedType() const { return requestedType; }

private:
    std::string storedType;
    std::string requestedType;
};

// The key's stored value cannot be decoded: a record that does not parse or lacks
// the shape of its type, a number out of its type's range, an unknown type tag.
class SaveValueDamaged : public SaveValueError {
public:
    SaveValueDamaged(const std::string& key, const std::string& reason);
};

} // namespace engine
