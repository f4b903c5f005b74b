// Run-time class record: one per class, linked to its base's record; XObject::IsKindOf walks the chain.
#pragma once

class XClassInfo
{
public:
    explicit XClassInfo(const XClassInfo* base);
    XClassInfo(const XClassInfo&) = delete;
    XClassInfo& operator=(const XClassInfo&) = delete;

    // Record of the base class, or null for XObject.
    const XClassInfo* GetBase() const;

private:
    const XClassInfo* base;  // static record of the base class; records live for the whole process
};

// In the body of a class derived from XObject: declares its record accessor and the override that returns it.
// Leaves the access at public.
#define X_DECLARE_CLASS(Class)                                                                                   \
public:                                                                                                          \
    static const XClassInfo* ClassInfo();                                                                        \
    const XClassInfo* GetClassInfo() const override;

// In the class's .cpp file. The record is built on first use, so the order of static initialisation never matters.
#define X_IMPLEMENT_CLASS(Class, Base)                                                                           \
    const XClassInfo* Class::ClassInfo()                                                                         \
    {                                                                                                            \
        static const XClassInfo info(Base::ClassInfo());                                                         \
        return &info;                                                                                            \
    }                                                                                                            \
    const XClassInfo* Class::GetClassInfo() const { return Class::ClassInfo(); }
