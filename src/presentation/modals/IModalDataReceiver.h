#pragma once
// A panel component that takes the data its modal handle carries, before the panel opens.
namespace presentation {

template <class T>
class IModalDataReceiver {
public:
    virtual ~IModalDataReceiver() = default;
    virtual void SetData(const T& data) = 0;
};

}  // namespace presentation
