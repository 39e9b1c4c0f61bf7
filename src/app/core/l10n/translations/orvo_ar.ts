<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>%s / %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s / 25</source>
        <translation>%s / ٢٥</translation>
    </message>
    <message>
        <source>%s B</source>
        <translation>%s بايت</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s غيغابايت</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s كيلوبايت</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s ميغابايت</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>الحضور: %s</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>الشارات: %s</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>تجاوز الحد بعدد أحرف: %s</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>تم إنشاء %s، وتعذّر إنشاء %s: القاعة محجوزة بالفعل.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s يوم</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s للوحدة</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>في البرنامج: %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>عناصر لم تُسعَّر بعد: %s.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s دقيقة</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>تحتاج إلى شريك خارجي: %s</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>دون رد: %s</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>جديد: %s</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>إشعارات جديدة: %s</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s من %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s من %s من العناصر</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>تم اعتماد %s من %s</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>وقّع %s من %s · بانتظار %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s من ٢٥</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>مفتوحة: %s</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>عدد الأشخاص: %s</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>المروّجون: %s · المحايدون: %s · المنتقدون: %s</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s تقييم</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>التقييمات: %s</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>أُعيدت جدولتها: %s</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>تم حلها: %s</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>تم إنشاء حجوزات قاعات: %s.</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>القاعات: %s</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>التجهيز: %s</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>الفترات المتاحة اليوم: %s</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>الزيارات: %s</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>قيد الانتظار: %s</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>بانتظار التسعير: %s</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>بدون قاعة: %s</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>مُستخدَم %s%</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>حضر %s%% من %s</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s، نحتاج إلى إذنك لاستخدام صورتك.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/٥ · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s ي</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>منذ %s ي</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s س</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s س %s د</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>منذ %s س</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>متاح %s س</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s د</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>منذ %s د</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s أخرى</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>إشعار جديد واحد</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>١. ما المجالات التقنية الرئيسية التي تريد استكشافها؟</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>٢. ما أبرز تحديات أعمالك أو مجالات تركيزك؟</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>٢٠+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>٣. من سيحضر وما أدوارهم؟</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>٤. ما المشكلات المحددة التي تسعى إلى حلها؟</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>٥. ما الذي تأمل أن تخرج به من هذه الجلسة؟</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>يجب ألا تقل مدة الفقرة عن ١٥ دقيقة.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>لا تتم الموافقة على الحجز إلا بعد أن تعتمده جميع الأقسام أدناه.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>يحجز شريك العميل موعدًا ويحدد ما يحتاجه من كل قسم.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>عرض حواري أو وكيلي في مجال العميل.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>بعض الأسئلة لنصمم التجربة بما يناسبك.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>يجب أن يوافق أحد المديرين على وصولك. ستتلقى إشعارًا فور حدوث ذلك — يمكنك إغلاق التطبيق.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>يراجع أحد المديرين كل طلب. يمكنك تسجيل الدخول فور الموافقة عليه باستخدام كلمة المرور التي اخترتها.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>يراجع أحد المديرين الطلب. بعد الموافقة، سجّل الدخول باسم المستخدم هذا وعيّن كلمة المرور عند أول دخول.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>صباح واحد
أو أسبوع
كامل.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>تُنشأ كلمة مرور لمرة واحدة وتُعرض بعد الإنشاء — سلّمها لصاحبها، إذ لا يمكن استعادتها لاحقًا.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>نموذج أولي عامل مبني لمشكلة هذا العميل.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>تذكرة دخول</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>دخول مصرّح به</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>شارات الدخول</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>معلومات الدخول</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>وصول فوري من أي متصفح</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>تم رفض طلب الوصول</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>الحساب / القطاع الذي يموّل هذه الفعالية</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>تم إنشاء الحساب!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>مسؤول الحساب</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>إضافة مشارك</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>إضافة المزيد (%s/٦)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>إضافة يوم</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>أضف حرفًا صغيرًا</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>أضف رقمًا</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>أضف رمزًا (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>أضف حرفًا كبيرًا</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>إضافة مشارك آخر</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>إضافة يوم آخر</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>إضافة فقرة</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>أضف معلومات عن المشاركين في هذه الزيارة (اختياري)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>إضافة السعر</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>أضف الأشخاص القادمين في هذه الزيارة وستُنشأ شاراتهم هنا جاهزة للطباعة.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>أضف إلى تقويمك</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>ملاحظات إضافية</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>المسؤول</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>بعد الظهر</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>جدول الأعمال والقاعات</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>مساحة Agile</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>مساحة Agile وقاعة الإحاطة وقاعة المؤتمرات ومساحة التفكير — يمكن حجزها بشكل مستقل، مع مسار الموافقة نفسه المتبع في الارتباط الكامل.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>مساحة Agile أو قاعة الإحاطة أو قاعة المؤتمرات أو مساحة التفكير</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>تم الاتفاق مع العميل</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>اكتملت جميع الاعتمادات (%s).</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>كل الإجراءات</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>كل الموارد</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>اطّلعت على كل شيء!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>كل الأيام</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>اعتمدت جميع الأقسام</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>كل الأوقات · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>لديك حق الوصول بالفعل؟ سجّل الدخول</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>يمكن للمسؤول إضافتك إلى قسم التقنية والتصميم أو التسويق أو الأعمال.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>يشارك راعٍ تنفيذي</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>منتج قائم يُعرض مباشرة ومصمم للجمهور.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>أجب عن الأسئلة لمساعدتنا على الاستعداد</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>يمكن لأي شخص ضمن القسم التوقيع. يلزم ثلاثة توقيعات — توقيع واحد لكل قسم.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>هل هناك ما يجب أن يعرفوه عن القاعة أو الضيوف أو الضيافة؟</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>أي شيء ينبغي أن يعرفه الفريق…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple أو Outlook لسطح المكتب أو غيرها</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>أقسام الاعتماد</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>موافقة</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>الموافقة على %s (%s)</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>الموافقة على الحجز</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>الموافقة على المستخدم</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>وافق على الرمز المعروض على ساعة Wear OS</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>هل تريد الموافقة على هذا الحجز؟</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>تمت الموافقة</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>لا تتم الموافقة إلا بعد أن تعتمده جميع الأقسام.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>تمت الموافقة، لكن لم يتم تعيين القسم: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>المحادثات المؤرشفة</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>هل أنت متأكد من إلغاء هذا الحجز؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>هل أنت متأكد من حذف %s؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>هل أنت متأكد من تسجيل الخروج؟</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>هل أنت متأكد من تسجيل الخروج؟</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>تم تحديث الأقسام بنجاح!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>نحو ٤٠ شخصًا، مع الغداء.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>أوقات الوصول والسائقون والاحتياجات الخاصة</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>طلب تاريخ جديد</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>طلب وقت جديد</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>اطلب رابطًا جديدًا من الشخص الذي دعاك.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>طلب تصحيح المعلومات</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>تم التقييم في %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>تقييم، ثم حجز، ثم موافقة.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>التقييمات التي تحولت إلى حجز</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>تعيين الأدوار</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>%s أحرف على الأقل</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>حرفان على الأقل</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>٨ أحرف على الأقل</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>يجب اختيار دور واحد على الأقل.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>إرفاق ملف</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>إرفاق موافقة رئيس القسم</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>المرفقات (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>المرفقات (اختياري)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>المشاركون (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>المشاركون (اختياري)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>عدد المشاركين يتجاوز سعة القاعة البالغة %s</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>تحديث الآن</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>تحديث إلزامي</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>حدّث التطبيق الآن لمواصلة استخدامه.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>حدّث التطبيق لمواصلة استخدامه.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>التدقيق</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>متاح الآن</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>الأوقات المتاحة</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>تم تحديث الصورة الرمزية بنجاح!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>متوسط عدد المشاركين</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>متوسط التكلفة</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>متوسط درجة الملاءمة</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>المتوسط لكل بُعد، من ١ إلى ٥.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>متوسط الدرجة، الموافق عليها</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>متوسط الدرجة، غير الموافق عليها</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>متوسط الأيام حتى الاعتماد</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>العودة إلى تسجيل الدخول</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>العودة إلى خيارات الحجز</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>العودة إلى تسجيل الدخول</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>الشارة</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>تم تجهيز الحقائب</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>فرقة أو موسيقى</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>تم إنتاج اللافتات</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>المعلومات الأساسية</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>قبل إصدار شارتك</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>فشل تسجيل الدخول بالقياسات الحيوية: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>حجز</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>حجز %s</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>حجز قاعة</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>احجز الآن</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>محجوز</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>محجوز بواسطة</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>تفاصيل الحجز</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>معرّف الحجز مطلوب</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>معلومات الحجز</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>تمت الموافقة على الحجز بنجاح!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>تم إلغاء الحجز</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>تم إنشاء الحجز بنجاح!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>لوحة نموذج الحجز</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>الحجز غير موجود</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>إشعارات الحجز</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>ستظهر طلبات الحجز هنا</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>تمت إعادة جدولة الحجز بنجاح! تغيّرت الحالة إلى «قيد المراجعة».</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>تمت مشاركة الحجز بنجاح</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>تم تحديث الحجز بنجاح!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>تم تحديث الحجز بنجاح! تغيّرت الحالة إلى «قيد المراجعة».</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>الحجز: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>الحجوزات</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>وصف موجز للمؤسسة</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>ملخص موجز لمشكلتك</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>قاعة الإحاطة</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>أحضِر
عملاءك
إلى Orvo.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>الميزانية</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>تمت الموافقة على الميزانية</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>دورة الميزانية</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>بنود الميزانية</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>خلل</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>ابنِ برنامج اليوم هنا. النشر يحجز القاعات.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>ساعات الذروة</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>الأعمال</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>حسب القطاع</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>سيحضر كبار التنفيذيين أو الصحافة</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>إلغاء الحجز</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>إلغاء هذا الحجز. يُستخدم للحجوزات الموافق عليها التي يلزم إلغاؤها.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>سبب الإلغاء</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>سبب الإلغاء (اختياري)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>لا يمكن حجز تاريخ في الماضي</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>لا يمكن حجز وقت في الماضي</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>السعة</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>السعة: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>مورد الطعام</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>كراسٍ للاستئجار</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>طلب
تعديل</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>تغيير السعر</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>طلبات التعديل المقدمة</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>تغيير الحالة</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>التحقق مجددًا</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>تسجيل الوصول</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>بنود قائمة التحقق المنجزة</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>اختر تاريخًا جديدًا</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>اختر تاريخًا</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>اختر كلمة مرور</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>اختر قاعة</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>اختر بين زيارة أو تبادل ابتكار</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>اختر نوع الارتباط.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>اختر نوع تجربة الزيارة</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>يمكنك الحجز. زيارة Orvo وتبادل الابتكار والهاكاثون كلها متاحة — المسار أعلاه توصية وليس قيدًا.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>انقر على تاريخ متاح لإعادة الجدولة</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>زيارات العملاء والارتباطات والفعاليات — بوابة واحدة.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>العملاء الذين تم تقييمهم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>إغلاق اللوحة</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مغلقة</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>حفل كوكتيل</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>استراحة قهوة</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>القادم</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>لوحة الأوامر</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>اسم الشركة</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>ملف مضغوط</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>قاعة المؤتمرات</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>تأكيد السعر</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكد</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>أكّده %s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>ربط</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>ربط ساعة</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>تم تحميل المحتوى واختباره في الموقع</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>البريد الإلكتروني للشركة</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>اسم المستخدم في الشركة</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>التكلفة والمساحة</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>تعذّر الحجز</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>تعذّر تصدير الشارات: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>تعذّر تحميل لوحة المعلومات.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>تعذّر تحميل الأرقام لهذه المرشحات: الأرقام المعروضة تخص المرشحات السابقة.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>تعذّر تحميل هذا الجزء.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>تعذّر فتح ملف التقويم.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>تعذّر فتح التقويم.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>تعذّرت طباعة الشارات: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>تعذّر الوصول إلى الخادم.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>تعذّرت قراءة بصمة إصبعك. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>تعذّر الحفظ. تحقق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>تعذّر إنشاء اتصال آمن. تحقق من التاريخ والوقت على جهازك، أو جرّب شبكة أخرى.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>تعذّر الوصول إلى الخادم. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>إنشاء حجز</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>إنشاء دعوة</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>إنشاء مستخدم جديد</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>إنشاء تذكرة دعم</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تم الإنشاء</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>أنشأه %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>جارٍ إنشاء التذكرة...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>العميل الذي يتم تقييمه</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>لحظة إسعاد العميل</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>لوحة المعلومات</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>الأيام المشغولة</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>الأيام حتى القرار</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>الأيام حتى العرض</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>الأيام حتى التسعير</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>حالة الصفقة</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>قيمة الصفقة المعنية (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>حدّد ما تحتاجه</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>حدّد ما يحتاجه فريقك مع تقديرك للتكلفة. يؤكد التسويق الأسعار ويقدّم العرض.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>حذف المستخدم</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>سرد مصمم، وليس قالبًا عامًا.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>وصف تفصيلي لمشكلتك</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>هل ثبتت صحة التقييم؟</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>تم جمع القيود الغذائية</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>هل تريد تجاهل الحجز؟</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>عملاء فريدون حسب آخر زيارة لهم.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>لا تسعَ إلى فرض درجة أعلى في الاجتماع التالي. استخدم الثغرات كمحفزات للنقاش.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>تنزيل ملف APK مباشرة</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>تنزيل الملف</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>تنزيل PDF</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>تنزيل الكل (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>فشل التنزيل: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>نزّل النسخة الخاصة بمنصتك</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>تنزيل المثبّت (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>تنزيل tar.gz</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>تم التنزيل: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>جارٍ تنزيل %s</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>جارٍ تنزيل المستند...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>ينزّل ملف .ics.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>الارتباط · التاريخ</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>يراجع كل قسم الجزء الخاص به</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>يراجع كل قسم الجزء الخاص به. نبّه من لم يرد بعد.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>يلزم التعديل</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>طُلب التعديل</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>تعديل حجز القاعة</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>تعديل الفقرة</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>تعديل المعلومات</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>طُلب التعديل</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>تم طلب التعديل بنجاح</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>الجهد يقيسه النظام، والجودة من تقييمات ما بعد الفعالية.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>البريد الإلكتروني (اختياري)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>البريد الإلكتروني مطلوب</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>البريد الإلكتروني*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>رموز تعبيرية</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>الرقم الوظيفي</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>الرقم الوظيفي مطلوب</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>يجب أن يكون وقت الانتهاء بعد وقت البدء</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>الارتباط</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>تفاصيل الارتباط</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>نوع الارتباط</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>تم التحقق من المشاركة</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>الارتباطات</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>الارتباطات والفعاليات وحجوزات القاعات على محور واحد.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>أدخل كمية لا تقل عن ١.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>أدخل بريدًا إلكترونيًا صالحًا</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>أدخل سعرًا صالحًا.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>أدخل كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>أدخل اسم المؤسسة/الشركة</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>أدخل رقمك الوظيفي</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>أدخل اسمك الكامل</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>حل مؤسسي</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>نظام جدولة بمستوى المؤسسات للمكاتب الحديثة.
أدِر الزيارات وحجوزات القاعات والسعة مع إشعارات
فورية عبر جميع المنصات.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>خطأ في تشغيل الصوت</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>خطأ في تحميل الحجز</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>خطأ في تحميل الحجوزات</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>خطأ في الموافقة على الحجز: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>خطأ في إلغاء الحجز: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>خطأ في نسخ الرابط: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>خطأ في إنشاء الحجز: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>خطأ في إنشاء التذكرة: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>خطأ في تحميل جدول الأعمال</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>خطأ في تحميل الأوقات المتاحة: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>خطأ في تحميل المسودة: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>خطأ في تحميل الإشعارات</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>خطأ في تحميل القاعات</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>خطأ في فتح رابط التنزيل: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>خطأ في اختيار الملف: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>خطأ في طلب التعديل: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>خطأ في طلب إعادة الجدولة: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>خطأ في إعادة جدولة الحجز: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>خطأ في إرسال GIF: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>خطأ في إرسال الرسالة: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>خطأ في المشاركة: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>خطأ في تحديث الحجز: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>خطأ في تحديث الحالة: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>خطأ في رفع الملفات: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>خطأ: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>التكلفة التقديرية (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>التكلفة التقديرية للوحدة (اختياري)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>فعالية</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>معلومات الفعالية والصفقة</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>نوع الفعالية</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>تمت إضافة الفعالية إلى تقويمك بنجاح!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>فعالية في Orvo</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>يوم الفعالية</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>أيام الفعالية</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>اسم الفعالية مطلوب</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الفعاليات</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>الفعاليات وحجوزات القاعات جنبًا إلى جنب.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>يجب أن يكون لكل فقرة اسم.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>يحدد كل فريق ما يحتاجه، وأنت تؤكد الأسعار وتقدّم العرض.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>يجب أن يعتمد جميع أعضاء القسم قبل إغلاقه.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>كل ما في Orvo</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>تم اعتماد كل ما في قائمة انتظارك.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>جدول بيانات Excel</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>تم تحديد النتائج المتوقعة</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>التجارب المطلوبة.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>تجارب للبناء: نماذج أولية وتجارب غامرة وفيديو وعروض.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>التجارب المطلوب تقديمها</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>منتهية الصلاحية</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>تنتهي في</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>تنتهي خلال ٧ أيام</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>اشرح ما يجب تعديله...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>اشرح سبب الحاجة إلى إعادة الجدولة...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>اشرح سبب إلغاء هذا الحجز...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>شريك خارجي</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>شاشات أو أجهزة عرض إضافية</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>فشل حجز القاعة: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>فشل تنزيل الصوت</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>فشل تحميل PDF: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>فشل تحميل الصورة</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>فشل تحميل الاستبيان</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>فشل فتح المستند: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>فشلت مشاركة الحجز</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>فشل بدء التنزيل</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>فشل رفع %s</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>فشل رفع %s: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>خطة بديلة جاهزة إذا فشل شيء</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>طلب ميزة</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>غني بالميزات</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>تصل الملاحظات بعد الفعالية إلى كل قسم على حدة — ويطّلع كل فريق على الجزء الخاص به من اليوم.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>الملف كبير جدًا. الحد الأقصى للحجم %s ميغابايت</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>نوع الملف: %s
الحجم: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>تعبئة للاختبار</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>تعبئة ببيانات تجريبية</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>عوامل التصفية</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>جارٍ إنهاء الرسالة الصوتية السابقة…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>جارٍ إنهاء الرسالة الصوتية…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>أول رد</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>خمسة أسئلة قبل اختيار التاريخ. الهدف ليس قبول العميل أو رفضه — بل اختيار سرعة الانطلاق المناسبة.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>الطعام والمشروبات</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>أربع قاعات،
تُحجز
بالساعة.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>متاح طوال اليوم</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>متاح الآن</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>من أول احتياج إلى العرض.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>الاسم الكامل</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>الاسم الكامل (اختياري)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>الاسم الكامل*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>التمويل</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>الأثاث والمعدات</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>صورة GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>الهدايا الترويجية متوفرة</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>يصل إلى الشخص في رسالة.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>تقويم Google</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>الأخضر يعني متاح. البرتقالي يوضح حتى متى تكون مشغولة.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>جلسة موجهة يبني فيها العميل شيئًا.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>هاكاثون</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>هاكاثون (يوم كامل)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>تم فحص الأجهزة (الصوت والفيديو والواقع المعزز)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>تم حجز الفندق</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>الساعات المحجوزة مقارنةً بساعات العمل.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>كيف يتحول الطلب إلى فعالية</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>كيف كان أداء كل فريق؟</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>كم عدة</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>كم وجبة</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>كم شخصًا</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>كم العدد؟</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>مدى جاهزية العملاء الذين يجري تقييمهم.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>نتائج تقييم العملاء.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>كيف تُستخدم المساحة</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>مدى الإلحاح</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>كيف يجب أن يظهر اسمك</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>أوافق، اعرض شارتي</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>أفضّل عدم الموافقة</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>يجب أن يكون حجم الصورة أقل من ١٠ ميغابايت</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>الغرفة الغامرة: إسقاط وصوت وتفاعل.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>تحسين</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>قيد المراجعة بسبب</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>ضمن العرض</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>مشغولة</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>غير نشطة</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>تم تعديل المعلومات</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>العرض الأولي لكل فريق</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>تبادل الابتكار</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>تبادل الابتكار (٧ ساعات)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>تم فحص النزاهة</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلية</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>ملاحظات داخلية</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>بريد إلكتروني غير صالح</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>وقت غير صالح.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>تم إنشاء الدعوة بنجاح!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>تم نسخ رابط الدعوة إلى الحافظة!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>الدعوات</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>لا تُباع أبدًا، ويمكنك أن تطلب منا إزالتها في أي وقت.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>هو الجزء الأول من بريدك الإلكتروني في الشركة — كل ما يسبق @.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>عناصر لم تُسعَّر بعد</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>انضم في %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>فقط حدّد ما تعرفه بالفعل. سيحوّل كل فريق ذلك إلى خطة مفصلة معك لاحقًا — لا تحتاج هنا إلى أرقام أو موردين.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>قبل لحظات</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>متابعة التعديل</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>اجعل الشارة ظاهرة في جميع الأوقات</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>الكشك</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>تم تحديد التخطيط</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>مستبعد</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>أحرف وأرقام ونقاط وشرطة وشرطة سفلية فقط</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>تم نسخ الرابط إلى الحافظة</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>عرض حي للمنتج</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>تحميل المزيد</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>تحميل المزيد</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>جارٍ تحميل الفترات المتاحة...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>تم ترتيب النقل المحلي</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>الخدمات اللوجستية</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>تفاصيل لوجستية</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>اطّلع على جدول الأعمال قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>اطّلع على اعتماد القسم قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>حفظ شخص آخر قائمة التحقق هذه في الأثناء. تعرض الآن تغييراته مع تغييراتك: راجعها واحفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>اطّلع على حالة الحجز قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>اطّلع على الميزانية قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>تم حفظ هذا بالفعل: تظهره الميزانية، ولم يُرسَل شيء مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>اطّلع على قائمة الدعوات قبل إرسال دعوة أخرى.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>اطّلع على حجوزات الغرفة في ذلك اليوم قبل الحجز مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>اطّلع على حالة التذكرة قبل تغييرها مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>اطّلع على بيانات المستخدم قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>انظر إلى الساعة: تسجّل الدخول بمجرد قبول الرمز.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>اطّلع على ملفك الشخصي قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>غداء</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>إدارة الأدوار</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>مدير</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>تعليم الكل كمقروء</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>تعليم الكل كمقروء</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>التسويق</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>يؤكد التسويق السعر النهائي.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>المواد</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>الحد الأقصى: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>الحد الأقصى ٦ ملفات</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>قد يحتاج إلى شريك خارجي أو معدات</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>الرسالة (اختياري)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>البيانات الوصفية</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>٨ أحرف على الأقل</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>معلومات الحجز المطلوبة ناقصة</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>الصباح</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>الأكثر تكرارًا</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>الأكثر طلبًا</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>فعالية هاكاثون تعاونية متعددة الأيام</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>جلسة ابتكار متعددة الأيام مع ٥ أسابيع من التحضير</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>يجب ألا يقل عن ١</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>يجب أن تحتوي على حرف كبير وحرف صغير ورقم ورمز خاص</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>قسمي</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>حجوزاتي</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>قسمي</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>ساعتي</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>يلزم التعديل</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>تلزم إعادة الجدولة</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>لم تتم الموافقة</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>صافي نقاط الترويج (NPS) والجهد لكل فريق</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>لا يمكن أن يكون الاسم فارغًا</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>الاسم مطلوب</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>يجب ألا يقل الاسم عن حرفين</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>الاسم أو الفريق</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>الاسم والصورة الرئيسية والقطع التطبيقية للفعالية.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>تلزم إعادة
الجدولة</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>يلزم شريك خارجي</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>يتطلب إشعارًا مسبقًا بـ %s أيام عمل. أول موعد متاح: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>يحتاج إلى شريك خارجي</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>يلزم التعديل</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>يحتاج إلى طعام أو مشروبات</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>يحتاج إلى مواد مطبوعة أو هدايا</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>تلزم إعادة الجدولة</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>يحتاج إلى مساحة تتجاوز الغرف المعتادة</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>حجز جديد</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>دعوة جديدة</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>إشعار جديد</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>طلبات جديدة</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>تذكرة جديدة</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>تذكرة جديدة</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>مستخدم جديد</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>رمز جديد</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>يجب ألا تقل كلمة المرور الجديدة عن ٨ أحرف</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>طلب جديد</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>الشارة التالية</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>تم تخطيط الخطوات التالية</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>في المرة القادمة، ادخل بلمسة بدلًا من كتابة كلمة المرور.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>الأسبوع التالي</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>اسم المستخدم (لتسجيل الدخول)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>اسم المستخدم مطلوب</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>يجب ألا يقل اسم المستخدم عن حرفين</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>لا توجد حجوزات بعد</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>لم يتم تعيين حساب QARN — لا يوجد من يُرسل إليه العرض.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>ليس لديك حساب بعد؟ اطلب الوصول</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>لم يتم العثور على سجلات نشاط</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>لم يُنشر جدول أعمال في هذه الفترة.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>لا يوجد جدول أعمال بعد.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>لا توجد بيانات تقييم لهذه الفترة بعد.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>لم تتم إضافة مشاركين بعد. انقر على «إضافة مشارك» لإضافة معلومات الزائر.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>لم يُسجَّل مشاركون بعد</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>لا توجد فترات زمنية متاحة لهذا التاريخ</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>لا توجد قياسات حيوية مسجلة على هذا الجهاز.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>لا حجوزات في عطلات نهاية الأسبوع</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>لا توجد ميزانية في هذه الفترة.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>لا يوجد اتصال بالخادم. تم الاحتفاظ بجلستك وعملك.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>لا توجد محادثات بعد</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>لا توجد بيانات لهذه الفترة بعد.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>لم يُتخذ قرار بعد.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>لا توجد فعاليات</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>لا توجد فعاليات هذا الشهر</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>لا يوجد سجل بعد</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>لا يوجد اتصال بالإنترنت. تحقق من شبكة Wi-Fi أو بيانات الجوال.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>لم يتم العثور على دعوات</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>لا يوجد ميكروفون</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>لا مزيد من الأوقات المتاحة اليوم</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>لا مزيد من الإشعارات</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>لا توجد إشعارات</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>لا توجد تقييمات بعد الفعاليات حتى الآن.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>لا توجد إجابات على الاستبيان</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>لا توجد ردود بعد.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>بدون قاعة</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>لا توجد تذاكر في هذه الفترة.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>لا توجد تذاكر بعد</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>لا توجد أوقات متاحة لهذا التاريخ</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>لم يتم العثور على مستخدمين</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>لم يُعيَّن أحد لهذا القسم بعد — اطلب من المسؤول تعيين شخص له.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>لم تتم الموافقة</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>غير مطلوب</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>لم تتم الموافقة</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>لم يُرسل بعد</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>لم يُحدَّد شيء بعد.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>لا يوجد شيء هنا بعد.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>لا شيء في هذه الفترة.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>لا توجد نتائج مطابقة.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>لا شيء مجدول اليوم.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>لا شيء اليوم.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>لا شيء بانتظارك.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>تم حذف الإشعار</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>إصدار جديد متاح</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>إصدار جديد متاح!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>الجديد:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>الهدف / الاهتمام</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>الهدف / الاهتمام بـ Orvo (اختياري)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>الموافق عليها منها</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>بعد إضافته، سيُظهر تقويمك هذا الوقت على أنه مشغول.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>تُصدر شارة دخول واحدة لكل شخص.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>تطبيق واحد لكل الأجهزة. مزامنة سلسة عبر جميع المنصات.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>حرف صغير واحد</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>رقم واحد</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>يعتمد شخص واحد من كل قسم</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>رمز خاص واحد</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>حرف كبير واحد</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>كلمة مرور لمرة واحدة</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>لا يمكن اختيار سوى الأيام التي لا تزال متاحة.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>أحرف وأرقام ونقاط وشرطات سفلية فقط</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>الجزء الذي يسبق @ فقط من بريدك الإلكتروني في الشركة.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>مفتوحة</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>افتح Orvo Desk</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>افتح Orvo Desk على هاتفك وأدخل</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>افتح تذكرة وسيرد فريق الدعم هنا.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>فتح الشارة</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>فتح الإشعار</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>افتح التطبيق على ساعتك واكتب الرمز الذي يظهر عليها.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>يُفتح جاهزًا للحفظ.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>اختياري. يرد قسم التقنية والتصميم بالعرض الكامل لما سيتم بناؤه وعرضه.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>أو اسحب لأسفل للتحديث</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>المؤسسة</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>وصف المؤسسة (اختياري)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>معلومات المؤسسة</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>اسم المؤسسة</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>نوع المؤسسة</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>اسم المؤسسة مطلوب</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>تذكرة دخول Orvo
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | نظام مؤسسي لجدولة الزيارات المكتبية</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>تقييم ملاءمة Orvo</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo Innovation Hub · ساو باولو</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo Innovation Hub، ساو باولو</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>زيارة Orvo</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>زيارة Orvo (٢-٤ ساعات)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>تستغرق زيارة Orvo فترة صباحية أو فترة بعد الظهر، مع حجز وقت للتجهيز والتفكيك قبلها وبعدها. أما تبادل الابتكار والهاكاثون فيستمران لعدة أيام.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>ساعات أخرى</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>خارج الفترة %s-%s. لا يزال ذلك ممكنًا، لكن يجب إبلاغ الفريق.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>خارج ساعات العمل (٠٨:٠٠–١٩:٠٠).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>بمرور الوقت</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>مستند PDF</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>بانتظار المراجعة</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>تم حجز مواقف السيارات</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>شريك</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>الشريك، إن كنت تعرفه</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>سلّم كلمة المرور هذه إلى %s. لا تظهر إلا الآن ولا يمكن استعادتها لاحقًا.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>تم تغيير كلمة المرور بنجاح!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>كلمة المرور لا تستوفي جميع المتطلبات</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>يجب ألا تقل كلمة المرور عن ٨ أحرف</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>يجب ألا تقل كلمة المرور عن ٨ أحرف وأن تحتوي على حرف كبير وحرف صغير ورقم ورمز خاص</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>يجب أن تحتوي كلمة المرور على حرف كبير واحد وحرف صغير واحد ورقم واحد ورمز خاص واحد على الأقل</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>تمت إعادة تعيين كلمة المرور بنجاح!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>تم تعيين كلمة المرور بنجاح</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>يمكنك لصق البريد الإلكتروني كاملًا — سيُحذف الجزء الذي يلي @ تلقائيًا.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>بانتظار الموافقة</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>بانتظار الموافقة (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>يأتي أشخاص من خارج المدينة</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>المشاركون من Tech &amp; Design</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>الأشخاص المسافرون</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>حسب الصيغة، باستثناء العناصر المرفوضة.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>تم حجز مصور فوتوغرافي أو فيديو</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>تُلتقط الصور أثناء الزيارة، في القاعات وأثناء التجارب.</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>إعداد مادي يلمسه الناس أو يحركونه أو يلعبون به.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>اختر تاريخًا، وصِف العميل، وانتظر الموافقة. ثم اطبع شارة لكل مشارك — تتضمن رمز QR وعلامة ثقب شريط التعليق.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>اختر يومًا</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>اختر تاريخًا جديدًا</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>اختر وقتًا جديدًا</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>اختر قاعة لعرض الفترات المتاحة اليوم.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>اختر وقتًا</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>اختر يومًا متاحًا للمتابعة</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>اختر يومًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>اختر خيارًا للمتابعة</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>اختر خيارًا للمتابعة. تتطلب الحجوزات إشعارًا مسبقًا بـ %s أيام عمل على الأقل.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>اختر اليوم ونصف اليوم المطلوب.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>اختر الساعات.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>تنبيه عبر Teams</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>المنصة (اختياري)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>يرجى الإجابة عن جميع الأسئلة</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>يرجى الإجابة عن جميع الأسئلة المطلوبة</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>يرجى الإجابة عن هذه الأسئلة لمساعدتنا على إعداد تجربة مصممة خصيصًا لك.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>يرجى الإجابة عن: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>يرجى الحضور قبل ١٥ دقيقة</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>يرجى تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>يرجى إدخال وصف</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>يرجى إدخال كلمة مرور جديدة</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>يرجى إدخال عنوان</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>يرجى إدخال كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>يرجى تعبئة جميع الحقول المطلوبة</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>يرجى إعادة جدولة هذا الحجز إلى تاريخ/وقت آخر.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>يرجى مراجعة هذا الحجز وإجراء التغييرات اللازمة.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>يرجى اختيار القطاع</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>يرجى اختيار نوع الارتباط</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>يرجى اختيار خيار لـ: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>يرجى اختيار خيار واحد على الأقل لـ: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>يرجى اختيار جمهور مستهدف واحد على الأقل</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>يرجى اختيار نوع المؤسسة</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>يرجى تعيين كلمة مرور جديدة للمتابعة</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>يرجى تحديد نوع المؤسسة</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>يرجى تحديد النوع</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>المنصب (يظهر على الشارة)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>التحضير لتبادل الابتكار (اليوم التالي)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>التحضير لتبادل الابتكار (بعد ظهر اليوم نفسه)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>قدّم هذه الشارة في مكتب الاستقبال</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>عرض تقديمي</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>تم تعيين مقدّم لكل جزء</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>المعاينة غير متاحة</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>التاريخ السابق</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>الوقت السابق</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>الشارة السابقة</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>الأسبوع السابق</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>تسعير هذا العنصر</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>طباعة الكل (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>طباعة الشارة</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>طباعة شارة مقدّم الطلب</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>اطبع الآن</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>المواد المطبوعة جاهزة</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>قطعة مطبوعة أو مقصوصة أو مطبوعة ثلاثيًا تُمسك باليد.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>بيان المشكلة</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>تمت كتابة بيان المشكلة</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>بيان المشكلة والتحقق من المشاركة والنتائج.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>عمل منتَج: دراسة حالة أو إعلان تشويقي أو فيلم ختامي.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>إعدادات الملف الشخصي</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>تم تحديث الملف الشخصي بنجاح!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>قدّم تفاصيل المؤسسة ومقدّم الطلب</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>الغرض</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>الغرض (اختياري)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>حساب QARN</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>الاستبيان</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>إجابات الاستبيان</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>تمت تعبئة الاستبيان</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>مكالمة سريعة، ورشة عمل…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>جولة سريعة أو تجربة ليوم كامل</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>تم التسعير</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>قيّم كل فريق على حدة — بهذه الطريقة تصل الملاحظات إلى من يستطيع التصرف بناءً عليها.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>الجاهزية</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>جاهز للسباق</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>جاهز · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>توفر لحظي وإشعارات فورية
وجدولة ذكية مدعومة بأحدث التقنيات.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>السبب (اختياري)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>السجل الأخير</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>الاستقبال</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>تم إبلاغ الاستقبال وتجهيز الشارات</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>تم التدريب من البداية إلى النهاية</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>رفض المستخدم</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>رفض طلب الوصول من %s؟ سيُحتفظ بالحساب — وسيرى صاحبه السبب ويمكنه تقديم الطلب مجددًا.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>مرحلة العلاقة</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>ارفع إصبعك للإلغاء</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>محادثة تجديد، وسيحضر مدير تقنية المعلومات.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>مورد التأجير</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>الاستئجار أو التعاقد من الخارج يستغرق وقتًا أطول.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>إعادة فتح القائمة</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>أعد كتابة كلمة المرور</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>طلب تعديل</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>طلب إعادة جدولة</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>طلب الوصول</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>طلب الوصول مجددًا</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>تم إرسال الطلب</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>تم إرسال الطلب مجددًا.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>اطلب من المستخدم إجراء تعديلات على هذا الحجز.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>اطلب من المستخدم إعادة جدولة هذا الحجز إلى تاريخ/وقت آخر.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>الطلب.
الموافقة.
الدخول.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>طلبه %s — نسّق التفاصيل معه عبر Teams.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>التجارب المطلوبة</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>معلومات مقدّم الطلب</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>طلب الوصول باسم %s</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>الطلبات</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>الطلبات وعدد ما تمت الموافقة عليه.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>إعادة الجدولة</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>تلزم إعادة الجدولة</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>طُلبت إعادة الجدولة</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>طُلبت إعادة الجدولة</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>تم طلب إعادة الجدولة بنجاح</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>أُعيدت جدولته</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>محجوز</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>إعادة تعيين كلمة المرور لـ %s</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>تم الحل</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>أعد الشارة عند المغادرة</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>راجع الوجهين قبل الطباعة</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>إعادة العمل</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>استئجار روبوت، سفر ٤ أشخاص…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>الأدوار</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>أدوار %s</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>تم تحديث الأدوار بنجاح!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>القاعة</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>حجز قاعة</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>معرّف حجز القاعة مطلوب</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>معلومات القاعة</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>تمت الموافقة على حجز القاعة</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>تم إلغاء حجز القاعة</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>حجز القاعة غير موجود</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>تمت إعادة جدولة حجز القاعة</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>تم تحديث حجز القاعة</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>حجوزات القاعات</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>حجوزات القاعات متاحة من الاثنين إلى الجمعة</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>إشغال القاعات</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>القاعات</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>القاعات المشغولة</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>القاعات اليوم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>حفظ التقدم</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>انتهت صلاحية تسجيل الدخول المحفوظ. أدخل كلمة المرور مرة أخرى.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدول الزمني</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>جارٍ احتساب الدرجة…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>البحث عن صور GIF</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>البحث حسب الوصف...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>البحث في المحادثات...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>البحث في هذه الصفحة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>اختر نوع الارتباط</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>اختر الفترة</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>اختر الجمهور المستهدف</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>اختر نوع الزيارة</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>اختر محادثة لبدء الدردشة</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>اختر تاريخًا</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>اختر تذكرة لعرض المحادثة</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>اختر الجمهور المستهدف</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>اختر القطاع</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>إرسال رسالة</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>إرسال العرض إلى QARN</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>إرسال التقييم</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>أُرسل في %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>أُرسل إلى QARN</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>خطأ في الخادم (%s). يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>أعاد الخادم استجابة غير صالحة.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>جلسة</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>حدّد البداية والنهاية</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>التجهيز</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>التجهيز + التفكيك</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>مشاركة الحجز</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>عرض %s من %s من السجلات</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>يُعرض على الشخص</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>هل تريد تسجيل الدخول ببصمة الإصبع؟</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>الموافقة عن هذا القسم</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>جارٍ تسجيل الخروج...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>جارٍ حذف الحساب...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>تقدّم الاعتماد</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>معتمد</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>بسيط</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>بسّط
جدولة مكتبك</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>تم ترتيب الترجمة الفورية</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>منذ %s · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>ميزات ذكية
للفرق الحديثة</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>تعذّر عرض بعض الحجوزات.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>يتم تصوير بعض اللحظات بالفيديو، وقد تُدعى لتسجيل شهادة قصيرة.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>يقدّم شخص ما طلبًا</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>يجب بناء شيء أو عمل نموذج أولي له</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>حدث خطأ من جانبنا. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>حدث خطأ ما. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>تم فحص نظام الصوت</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>استخدام المساحات</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>تم حجز المساحات في النظام</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>المساحات والضيافة والخدمات اللوجستية والمواد والتمويل.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>حدّد نوع المؤسسة</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>تم تحديد أصحاب المصلحة</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>ابدأ من يوم مقترح ثم عدّله — فالشاشة الفارغة تبقى فارغة عادةً.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>تم اختيار وقت البدء.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>تم تحديث الحالة إلى %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>البقاء في منطقة الصيانة</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>الخطوة %s من %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>بقي التحقق من: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>بقي التحقق من: %s و%s أخرى</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>بقي استكمال: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>اجتماع استراتيجي مع الإدارة العليا. عرض حالات التحول الرقمي.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>إصدار التطبيق لديك قديم ولم يعد مدعومًا.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>إرسال الحجز</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>إرسال التذكرة</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>تم الإرسال</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>تم الاتفاق على مقاييس النجاح</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>مجموع تقديرات الفرق والأسعار التي أكدها التسويق — لا تُحتسب العناصر المستبعدة.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>مورّد أو شريك</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>المورد أو موقع المخزون</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>تذكرة دعم</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>تذاكر الدعم</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>تذكرة دعم</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>اسحب للتنقل • باعد بإصبعين للتكبير • انقر للإخفاء</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>تم التبديل إلى دور %s</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>مكتب ساو باولو</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>طاولات للاستئجار</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>جارٍ نقلك إلى حجزك…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>الجمهور المستهدف</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>الجمهور المستهدف *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>تقدير الفريق</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>أداء الفرق ومؤشر NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>لم يُفتح Teams. تم نسخ عناوين البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>التفكيك</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>تفكيك تبادل الابتكار (اليوم السابق)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>تفكيك تبادل الابتكار (صباح اليوم نفسه)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>التقنية والتصميم</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>التقنية والتصميم والتسويق والأعمال جنبًا إلى جنب.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>التركيز التقني</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>أخبرنا بالعميل الذي قيّمته.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>ملف نصي</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>شكرًا على ملاحظاتك</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>الحساب الذي يموّل هذه الفعالية.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>يوصي التقييم بأحدها. يمكنك اختيار أي من الثلاثة.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>تنتهي الفقرة قبل أن تبدأ.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>قائمة بنود الميزانية فارغة.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>سيشارك العميل بيانات للعمل عليها</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>أرقام العميل نفسه محوّلة إلى قصة مرئية.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>انتهت صلاحية الرمز.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>تغيّر التاريخ</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>تم تأكيد التاريخ</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>يجب أن تكون النهاية بعد البداية.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>شاشة الساعة نفسها مباشرةً. اسحب للتمرير، وانقر للتحديث.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>سير العمل</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>الفترة في لمحة</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>المفاجأة الشخصية التي يحكي عنها الناس.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>قائمة الانتظار ومدى سرعة تقدّمها.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>يمكن إقامة الفعالية نفسها في أيام غير متتالية.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>طبقة الجدولة التي يستخدمها شركاء العملاء ومديرو علاقات الأعمال (BRM) لتخطيط الارتباطات وحجز المساحة وإدخال كل زائر.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>لم يؤكد الخادم الحساب الجديد.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>استغرق الخادم وقتًا طويلًا في الرد. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>استغرق الخادم وقتًا طويلًا للرد. ربما حُفظ تغييرك: تحقّق قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>لم يصل رد الخادم، والتغيير غير موجود: لم يُحفظ. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>لم يصل رد الخادم، لذا ربما حُفظ هذا. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>لم يصل رد الخادم، لذا ربما حُفظ هذا. تحقّق قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>رد الخادم كبير جدًا.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>لم تُرسل التذكرة: أعد محاولة رفع الملفات التي فشلت، أو أزلها.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>ستحصل الساعة على صلاحيات الوصول نفسها لهذا الحساب.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>في هذه الحالة لا يمكننا إصدار شارتك هنا</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>هناك صفقة على المحك</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>طلبوا رؤية شيء تفاعلي باستخدام بياناتهم الخاصة.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>يوقّعون هنا أيضًا: يفتح كل منهم هذه الفعالية ضمن «قسمي» ويوقّع بنفسه.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>مساحة التفكير</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>لا يمكن جدولة هذا العميل بعد. عالج الثغرات أعلاه أولًا.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>تمت إضافة هذه الفعالية من Orvo Desk.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>لم تعد هذه الدعوة متاحة.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>لم يعد رابط الدعوة هذا صالحًا.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>هذه أول زيارة للعميل هنا</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>هذه شارة دخولك ليوم %s. قدّمها في مكتب الاستقبال — مطبوعة أو على هاتفك.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>هذه القائمة</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>قد تُستخدم هذه المواد لعرض ما يحدث في Orvo، داخليًا وعلنًا.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>هذا السؤال مطلوب</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>أُغلقت هذه التذكرة قبل إرسال رسالتك: لم يعد ممكنًا إرسالها هنا.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>عدد الأيام التي سيتم حجزها: %s</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>سيؤدي هذا إلى إغلاق المحادثة. ستتغير حالة التذكرة إلى «%s».</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>سيؤدي هذا إلى حذف حسابك وجميع البيانات المرتبطة به نهائيًا. لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>معرّف التذكرة مطلوب</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>تم نسخ رمز التذكرة</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>تم إنشاء التذكرة بنجاح!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>التذكرة غير موجودة</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>التذاكر</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>التذاكر حسب الفئة.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>التذاكر حسب الأولوية.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>وقت الحل</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>محاولات كثيرة جدًا. سجّل الدخول باستخدام كلمة المرور.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>محاولات كثيرة جدًا. انتظر قليلًا ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>أفضل ٦ في هذه الفترة.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>الإجمالي في الفترة</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>تم حجز السفر (الرحلات الجوية)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>النوع (أخرى)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>اكتب DELETE للتأكيد</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>اكتب أمرًا أو ابحث…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>اكتب الأحرف الستة المعروضة على الساعة.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>يكتب...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>قيد المراجعة</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>تعذّر فتح رابط التنزيل على هذا الجهاز</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>غير مصرّح</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>قيد المراجعة</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>قيد المراجعة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>العملاء الفريدون</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>نوع لوحة غير معروف: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>تمت استعادة التغييرات غير المحفوظة من زيارتك السابقة.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>تحديث التقييم</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>تم التحديث</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>فشل الرفع</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>فشل الرفع: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>جارٍ الرفع...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>عاجلة</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>استخدام القياسات الحيوية</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>مستخدمة</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>تمت الموافقة على المستخدم بنجاح!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>تم إنشاء المستخدم بنجاح!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>تم حذف المستخدم بنجاح!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>اسم المستخدم مطلوب</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>العرض بصفة</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>تعليمات الزائر</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>صالحة للتاريخ والوقت المعروضين</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>المكان</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>الحد الأدنى للإصدار:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>العرض بصفة %s</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>تعرض الآن بصفة %s</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>زيارة</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>تفاصيل الزيارة</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>زائر</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>الزيارات</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>الزيارات والفعاليات وحجوزات القاعات.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>رسالة صوتية</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>بانتظار المسؤول</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>بانتظار المستخدم</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>بانتظار المسؤول</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>بانتظار الدعم</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>بانتظار المستخدم</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>بانتظارك</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>بانتظار التسعير</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>بانتظار الموافقة.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>بانتظار مقدّم الطلب</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>بانتظارك</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>بانتظار الدعم</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>بانتظارك</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>تتم الحجوزات المباشرة من حساب الكشك فقط.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>تم ربط الساعة</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>اللافتات وإرشادات الطريق جاهزة</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>لم نتمكن من العثور على ما تبحث عنه.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>نحتاج إلى إذنك لاستخدام صورتك.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>حفظنا %s. بمجرد موافقة أحد المديرين يمكنك تسجيل الدخول باسم المستخدم هذا — لا يوجد نموذج ثانٍ لتعبئته. ستعيّن كلمة المرور عند أول دخول.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>معاينة Wear OS</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>الويب</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>تطبيق ويب</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>مرحبًا بعودتك.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>مرحبًا بك في Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>مرحبًا، %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>كم يكلّف كل نمط، وأي قاعة مشبعة.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>ما يستهدفه العملاء.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>ما الذي تأمل أن تتعلمه أو تحققه؟</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>ماذا تحتاج؟</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>ما يحتاجه كل فريق، بأسعار حددها التسويق. أنت تقرر ما يدخل في العرض.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>ما يحدث في Orvo</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>ماذا يحدث هنا؟</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>ما اسم المستخدم الخاص بي؟</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>ما سياق الأعمال، وما الذي يريد العميل أن يقرره؟</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>ما موضوع الاجتماع؟</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>ما اسم المستخدم الخاص بك في الشركة؟</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>ما يبلغ عنه المستخدمون</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>ما طلبه شريك العميل</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>ما الذي تم إنجازه؟ (اختياري)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>ما الذي نجح، وما الذي يجب تحسينه…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>ما الذي تريد منهم بناءه أو عرضه؟</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>ما الذي تريد حجزه؟</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>نقاط ضعف العملاء</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>مصدر كل عنصر</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>وضع الطلبات</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>ما الأقسام التي يعتمدها %s؟</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>ما المجالات التي يريد العميل التركيز عليها؟</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>أي غرف</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>من يوافق على الإنفاق</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>من يعود مجددًا. أفضل ١٠.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>من يفعل ماذا</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>من يحجز؟</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>من يبنيه</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>من سيحضر؟</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>من يقدّم الطلب، ولأي مؤسسة.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>شبكة Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>كلمة مرور Wi-Fi</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>مع شريك</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>بعد أن تعتمد جميع الأقسام، تتم الموافقة على الحجز وتُحجز الأيام في التقويم.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>سحب موافقتي</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>بدون بريد إلكتروني، هذا هو التفسير الوحيد الذي سيصله.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>مستند Word</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>كلمة المرور غير صحيحة. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>زيارتك إلى ORVO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>نعم، احذف حسابي</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>أنت مدعو</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>لم يتم تعيينك في أي قسم بعد.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>سألتَ، بانتظار الرد</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>لا يمكنك حذف حسابك الخاص</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>ليست لديك صلاحية لذلك.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>لديك طلب غير مكتمل لـ %s. تم الاحتفاظ بإجاباتك.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>لديك طلب غير مكتمل. تم الاحتفاظ بإجاباتك.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>لديك تغييرات غير محفوظة في نموذج الحجز هذا. إذا غادرت الآن، فسيضيع تقدمك.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>لا ترى إلا ما يخص قسمك، ويمكنك أن تطلب من مقدّم الطلب أي معلومات ناقصة.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>ستستخدمها لتسجيل الدخول فور موافقة أحد المديرين على طلبك. ٨ أحرف على الأقل، تتضمن أحرفًا كبيرة وصغيرة ورقمًا ورمزًا.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>لقد اطلعت على كل شيء!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>تم إنشاء حسابك بنجاح. سيراجع أحد المسؤولين وصولك ويوافق عليه قريبًا.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>تم حذف حسابك.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>لا يزال حسابك بانتظار الموافقة. يرجى التواصل مع المسؤول.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>إجابتك...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>ستظهر حجوزاتك هنا</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>اسم المستخدم الخاص بك في الشركة وكلمة المرور.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>يومك على شاشة Wear OS</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>أُنشئت تذكرتك السابقة &quot;%s&quot;: تجدها ضمن تذاكرك.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>قسمك في مسار الموافقة. اعتمد، أو اطلب من مقدّم الطلب ما ينقص.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>تم حفظ تقييمك</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>انتهت جلستك. يرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>تم تسجيل اعتمادك</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>تم سحب اعتمادك</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>اسم المستخدم الخاص بك</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>زيارتك لا تزال قائمة. تحدّث إلى فريق Orvo عند وصولك وسيرتّبون لك الدخول ويوضحون ما يمكن تسجيله.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>تسجّل ساعتك الدخول الآن.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>عملاء</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>مثال: %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>بعد %s أيام</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>جهاز macOS</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>الوسيط</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>لا توجد تقييمات</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>من ٢٥</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>قاعات محجوزة اليوم</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>إلى %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>زيارات هذا الأسبوع</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ للتنقل · Enter للفتح · Esc للإغلاق</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ تمت الإضافة إلى التقويم</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 النوع: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 زيارة %s</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 القطاع: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 عدد الحضور المتوقع: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 الموقع: Orvo Innovation Hub، ساو باولو</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>الصفحة غير موجودة</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>مشروع داخلي</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>جهاز Linux</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>لم يتم تلقي بيانات الإشعارات</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>تعذّر تفعيل تسجيل الدخول بالبصمة.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>تعذّر فتح صفحة التنزيل. انسخ عنوانها وافتحه في متصفحك:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>لم يُحدَّد عنوان للتنزيل.</translation>
    </message>
    <message>
        <source>BFSI</source>
        <translation>BFSI</translation>
    </message>
    <message>
        <source>CMT</source>
        <translation>CMT</translation>
    </message>
    <message>
        <source>ERU</source>
        <translation>ERU</translation>
    </message>
    <message>
        <source>Banking, Financial Services &amp; Insurance</source>
        <translation>الخدمات المصرفية والمالية والتأمين</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>التجزئة والسلع الاستهلاكية</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>التجزئة والسلع الاستهلاكية المعبأة</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>علوم الحياة والرعاية الصحية</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>الأدوية والأجهزة الطبية ومقدمو الخدمات والجهات الدافعة</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>التصنيع</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>الصناعة والسيارات والطيران والفضاء والعمليات</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>التقنية المتقدمة</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>البرمجيات وأشباه الموصلات والمنصات</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>الاتصالات والإعلام وخدمات المعلومات</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>الطاقة والموارد والمرافق</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>السفر والضيافة</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>شركات الطيران والفنادق والسياحة والنقل</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>الخدمات العامة</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>الحكومة والتعليم والمؤسسات العامة</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>خدمات الأعمال</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>الخدمات المهنية والاستشارية وخدمات B2B</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>غير مدرج أعلاه — يمكنك كتابة ما يناسبك</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>تم إرسال طلبك، لكن الرد لم يصل، لذا ربما تم إنشاء الحجز. تحقق من حجوزاتك قبل إرساله مرة أخرى.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>تم إرسال طلبك. ستجده ضمن حجوزاتك.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>معدّل</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>رد على التعديل</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>عدد الحضور</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>القطاع (اختياري)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>هل تريد المتابعة من حيث توقفت؟</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit أو تبادل الابتكار أو هاكاثون</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>محاضرة أو اجتماع عام أو حفل في Orvo</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>تعذّر استخدام سلسلة مفاتيح النظام. يرجى فتح قفلها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>نموذج برمجي أولي مخصص</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>تجربة غامرة</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>فيديو أو فيلم</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>قصة بيانات أو لوحة معلومات</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>وكيل أو مساعد ذكاء اصطناعي</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>تركيب تفاعلي</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>نموذج مادي أو مجسم</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>ورشة عمل تطبيقية</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>الهوية البصرية للفعالية</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>مطلوب %s حرف إضافي</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>مطلوب %s أحرف إضافية</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>أُلغي في %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>رُفض في %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>طلب تعديل من المدير</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>طلب المدير إعادة الجدولة</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>سبب الرفض</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>المشاركة · تعديل</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>تاريخ مضى</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>موافق عليه</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>ممتلئ</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>مضى</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>جزئي</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>مبكر جدًا</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>لا توجد فترات متاحة في هذا اليوم.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>شارة واحدة</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>يقبل الحجز %s مشاركًا على الأكثر. أزِل %s للمتابعة.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>تعذّر على هذا الإصدار من التطبيق عرض بعض الأسئلة فتم تخطيها: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>وصل الاستبيان بصيغة لا يستطيع هذا التطبيق قراءتها.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>تم نسخ الحجز إلى الحافظة</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>تم نسخ الشارة إلى الحافظة</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>ستظهر هنا الحجوزات المؤكدة لشهر %s</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s حدث</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s أحداث</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>توسيع القائمة</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>طي القائمة</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>ليس جاهزًا لـ Orvo بعد</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>لا يحتاج العميل حاليًا إلى مشاركة مع Orvo، أو أنه ليس مستعدًا لها بعد. قبل دخول الحلبة، ينبغي لـ Client Partner أن يساعد في تحديد المشكلة بدقة، وتأمين رعاية تنفيذية، ومواءمة التوقعات، وإتاحة مساحة كافية للاستكشاف.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>أجرِ حوارًا لتأطير المشكلة قبل اقتراح أي مشاركة.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>حدّد المسؤول التنفيذي والقرار الذي يحتاج إلى اتخاذه.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>استخدم جلسة إلهام قصيرة لزيادة الانفتاح والحد من المطالبة بنطاق ثابت في وقت مبكر جدًا.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>لفة سريعة واحدة</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>يُوصى بـ Skimwalk</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>هناك إمكانات، لكن الفرصة لا تزال تحتاج إلى مزيد من الزخم أو الوضوح قبل سباق كامل. يمكن لـ Skimwalk يضم حالات قطاعية وقدرات مشتركة أن يساعد في تأهيل العميل وتحديد ما إذا كان مستعدًا لخط الانطلاق.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>احجز Skimwalk بحالات قطاعية قريبة من تحدي العميل.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>استخدم الجولة لاختبار الرعاية التنفيذية والرغبة في الاستكشاف.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>اتفقوا على ما يجب أن يتحقق للانتقال إلى سباق كامل.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>حان وقت السباق</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>العميل مناسب جدًا لـ Innovation Exchange. إنه سباق مدته ٨ أسابيع مصمم لتحويل التحدي إلى فرضيات مرتبة حسب الأولوية ونماذج أولية ومسارات مدعومة بالأدلة نحو حل.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>ثبّت نافذة الأسابيع الثمانية ونقاط المتابعة مع الإدارة التنفيذية.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>اكتبوا بيان التحدي معًا قبل اليوم الأول.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>حدّد القرار الذي يريد العميل اتخاذه في النهاية.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>ابنِ موسمًا ناجحًا</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>التخطيط الاستراتيجي</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>العميل ليس جاهزًا لسباق واحد فحسب. فهو يُظهر أعلى درجات الملاءمة لبطولة كاملة: رعاية قوية وانفتاح ووقت وطموح لبناء ميثاق استراتيجي يمكن أن يولّد عدة سباقات Orvo مع مرور الوقت.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>نظّم جدول أعمال تنفيذيًا حول الموضوعات والطموحات الاستراتيجية.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>حدّد عدة سباقات محتملة ورتّبها حسب القيمة والجدوى والإلحاح.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>حوّل الميثاق الاستراتيجي إلى خارطة طريق من التجارب والقرارات والمشاركات المستقبلية.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>المشكلة</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>كيف يرى العميل المشكلة؟</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>كلما كانت المشكلة أكثر انفتاحًا، زادت ملاءمتها للاكتشاف الاستكشافي وتوليد الأفكار وتشكيل الحلول.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>لدى العميل حل في ذهنه بالفعل ويبحث فقط عن التحقق منه.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>لدى العميل حل مفضّل وهو منفتح على تعديلات محدودة فقط.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>يفهم العميل المشكلة لكنه لا يزال يقيّم بعض المسارات البديلة.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>يفهم العميل مساحة الفرصة بوضوح لكنه يريد استكشاف مقاربات مختلفة للحل.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>لا تزال المشكلة غير محددة إلى حد كبير، ولا توجد رؤية واضحة للمنهجية أو التقنية اللازمة لحلها.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>الرعاية</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>هل توجد رعاية تنفيذية حقيقية؟</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>تحتاج Orvo إلى تفويض تنفيذي لتحويل الفرضيات إلى قرارات بعد المشاركة.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>مبادرة معزولة بلا تفويض لاتخاذ القرارات لاحقًا. لا مشاركة من الإدارة العليا.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>هناك اهتمام من إحدى وحدات الأعمال، لكن لا يوجد راعٍ تنفيذي محدد.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>يوجد راعٍ تنفيذي لكنه لا يشارك إلا من حين لآخر.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>يتابع مسؤول تنفيذي رفيع المبادرة بنشاط ويساعد في إزالة العوائق المهمة.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>أحد أعضاء الإدارة العليا منخرط وحاضر ويملك صلاحية اتخاذ القرار في هذا المجال.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>الغموض</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>ما مدى تقبّل العميل للغموض؟</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>تزداد الملاءمة عندما يدرك العميل أن الناتج قد يكون تعلّمًا قابلًا للاختبار وليس نطاقًا ثابتًا.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>يتوقع مُخرجًا محددًا بالكامل، بما في ذلك النطاق والجدول الزمني والتسعير في نهاية المشاركة.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>يقبل استكشافًا محدودًا لكنه لا يزال يتوقع قابلية تنبؤ شبه كاملة.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>منفتح على الفرضيات، شرط وجود مسار واضح لتحديد الأولويات واتخاذ القرار.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>يقدّر النماذج الأولية والتعلّم، حتى عندما لا تتوفر إجابة نهائية على الفور.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>مرتاح لإنهاء المشاركة بفرضيات ونماذج أولية جاهزة للاختبار.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>كيف يبدو الجدول الزمني؟</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>تحتاج الحلبة إلى مساحة. الجدول الزمني الأكثر اتساعًا يزيد فرص إتمام دورة كاملة بجودة.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>عاجل جدًا. كان ينبغي حل المشكلة بالفعل.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>الوقت المتاح محدود جدًا؛ والعميل يبحث عن إجابة فورية.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>يوجد بعض الوقت، لكن هناك ضغطًا كبيرًا على المدى القصير.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>إطار زمني معقول للاكتشاف والمواءمة والنماذج الأولية المبدئية.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>يسمح الجدول الزمني بدورة Orvo كاملة، لا تقل عن ٨ أسابيع.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>الانفتاح</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>ما مدى انفتاح العميل على الإمكانات الجديدة؟</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>تخلق Orvo قيمة أكبر عندما يكون العميل مستعدًا لاكتشاف أسئلة جديدة، لا مجرد تأكيد قناعات قائمة.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>يحتاج إلى تأكيد قناعات قائمة أو التحقق من تنفيذ طلبه المقر الرئيسي.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>منفتح على تغييرات طفيفة، شرط ألا تغيّر الطلب الأصلي تغييرًا كبيرًا.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>مستعد لمراجعة بعض الافتراضات ومقارنة البدائل.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>يُبدي فضولًا تجاه مشكلات ونماذج وفرص جديدة.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>منفتح على اكتشاف مشكلات وحلول جديدة كليًا تتجاوز السياق الأصلي.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>اطرح أسئلة استكشافية تفصل بين مشكلة العمل والحل المطلوب.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>حدّد من يملك نتيجة الأعمال، وليس فقط من يملك طلب المشروع.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>قدّم Orvo كوسيلة لتقليل عدم اليقين قبل الالتزام باستثمار كبير.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>تحقّق مما يحدد الموعد النهائي — حدث حقيقي، أم عادة الاستعجال.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>قدّم مثالًا من قطاع آخر لتوسيع الإطار قبل تضييقه.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>مسار Orvo الموصى به</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>الدرجات حسب البُعد</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>الخطوات التالية</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>إرشادات للمحادثة التالية</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>الإجابة مرة أخرى</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: رجوع</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc أو ضغطة لمدة ثانيتين: تسجيل الخروج</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>تسجيل الخروج من هذه الشاشة؟</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>ستعود الشاشة إلى صفحات الترحيب.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>الاسم الكامل للحاضر</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (المصارف والخدمات المالية والتأمين)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (الاتصالات والإعلام والتكنولوجيا)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (الطاقة والموارد والمرافق)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>المسمى الوظيفي أو المنصب</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>المنصب (اختياري)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>الدور (اختياري)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>مثال: صانع القرار، المؤثر</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>لا يوجد رمز شارة بعد</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>تنزيل الكل</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>اقترح يومًا</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>انشر واحجز القاعات</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>شارك الدعوة</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>هل تريد استبدال جدول الأعمال؟</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>ستُحذف الفقرات الحالية وتُحرَّر القاعات التي حجزتها.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>شركة سريعة النمو تعمل على تحديث عملياتها الأساسية.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>مؤسسة رائدة في السوق ذات أجندة ابتكار قوية.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>مؤسسة تقليدية تبدأ تحولًا رقميًا واسعًا.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>توحيد القيادة حول خارطة طريق مشتركة للابتكار.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>اجتماع عام، حفل تخرج، محاضرة تقنية…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>قادة الأعمال</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>الإدارة العليا</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>اسم الفعالية</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>استكشاف حلول الذكاء الاصطناعي والسحابة لموجة النمو القادمة.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>فريق الابتكار</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>محادثة تجديد، وسيحضر مدير تقنية المعلومات.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>مشاهدة عروض عملية مبنية على بياناتهم وعملياتهم.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>الفريق التقني</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>قادة التقنية</translation>
    </message>
    <message>
        <source>you</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>الذكاء الاصطناعي المادي</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>روبوتات وذكاء اصطناعي يعملان في العالم المادي.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>الرؤية الحاسوبية</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>قراءة الصور والفيديو: الفحص والعدّ والسلامة.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>الذكاء الاصطناعي للبيانات والخدمة</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>مساعدون ووكلاء وقرارات مبنية على بيانات العميل.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>إنترنت الأشياء والعمليات المتصلة</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>أجهزة استشعار وقياس عن بُعد والاستجابة لما يرد من الميدان.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>التوأم الرقمي</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>نموذج حي لمصنع أو منتج أو عملية للمحاكاة عليه.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — الواقع المعزز والافتراضي والمختلط</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>تدريب وصيانة موجّهة وجولات غامرة.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>الأمن السيبراني</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>كشف التهديدات وانعدام الثقة الافتراضية وعمليات الأمن.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>التشفير ما بعد الكمّي (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>ترحيل آمن كموميًا للمفاتيح والشهادات والبيانات.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP والنواة المؤسسية</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>رحلات S/4HANA والنواة النظيفة والعمليات المؤسسية.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>السحابة والمنصات</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>الترحيل ومناطق الهبوط وهندسة المنصات.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>البيانات والتحليلات</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>منصات البيانات والحوكمة ولوحات القرار.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>عميل حالي</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>مؤسسة حكومية</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>عميل محتمل</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>تقليل الحركة</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>تنتهي الرسوم المتحركة والانتقالات فورًا</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>اسحب لرؤية كل الشارات (%s)</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>فتح كل الشارات</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>لم تُرسل: هذه التذكرة مغلقة</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>أُلغي الرفع: لم تُرسل التذكرة</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>لن يتم تذكّر تسجيل دخولك: لم تحتفظ به سلسلة مفاتيح النظام. في المرة القادمة، سجّل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>انقطع الاتصال قبل أن يرد الخادم. ربما لم يُحفظ تغييرك: تحقّق قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>تغيير الصورة</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>تعذّر الإرفاق مرة أخرى: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>نوع ملف غير مقبول: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>%s حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>ربما أُنشئت تذكرتك، لكن الرد فُقد. تحقق من تذاكرك قبل إرسالها مرة أخرى.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>لم تُنشأ التذكرة. يمكنك إرسالها مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>تعذّر تحديث المحادثة: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>تعذّر تحديث القائمة: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>الحساب موجود</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>فُقد الرد على إنشاء %s، لكن الحساب أُنشئ. لا يمكن عرض كلمة المرور لمرة واحدة: أعد تعيين كلمة مروره لتحديد واحدة تسلّمها.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>لم يُنشأ الحساب %s. يمكنك إنشاؤه مرة أخرى.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>جارٍ تجهيز الميكروفون…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>لم تُسجَّل الرسالة الصوتية بشكل صحيح ولم تُرسَل. يُرجى تسجيلها مرة أخرى.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>فُتحت النافذة على صفحتها الأولى: يحتاج ‎--open‎ إلى عنوان، مثل ‎--open /kiosk‎</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>فُتحت النافذة على صفحتها الأولى: يقبل ‎--open‎ عنوانًا من %s حرفًا على الأكثر؛ والعنوان المُعطى فيه %s</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>فُتحت النافذة على صفحتها الأولى: يقبل ‎--open‎ عنوانًا لهذا البرنامج يبدأ بـ &quot;/&quot;، مثل ‎/kiosk‎</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>لم يتأكد الحجز</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>لم يردّ الخادم، لذا ربما تمّ الحجز. راجع أوقات الغرفة قبل الحجز مرة أخرى.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>لم يردّ الخادم، والغرفة غير محجوزة. يمكنك حجزها مرة أخرى.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>غير محجوز</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>لم يتأكد: تحقّق من الغرفة</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>الحساب %s موجود، لكن هذه الأدوار غير معيّنة: %s. عيّنها من إدارة الأدوار.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>الحساب %s موجود، لكن ربما لم تُعيَّن هذه الأدوار: %s. تحقّق منها في إدارة الأدوار.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>الحساب %s موجود: أنشأته محاولتك السابقة. ابحث عنه في القائمة لإعادة تعيين كلمة المرور.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>افتح الحجز واطّلع على معلوماته قبل تعديله مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>اطّلع على تقييمك للقسم قبل تقييمه مرة أخرى.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>احفظه مرة أخرى للمتابعة: في أسوأ الأحوال يُحفَظ التقييم مرتين.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>لم يصل ردّ الخادم، لذا لا يوجد رابط للمشاركة بعد. شارك مرة أخرى: لا ضرر من الطلب مرة ثانية.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>جرّب التغيير مرة أخرى: إذا رُفضت كلمة مرورك الحالية فقد حُفظت الجديدة.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>عيّنها مرة أخرى: لا ضرر من كلمة المرور الجديدة نفسها.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>حاول تسجيل الدخول مرة أخرى لاحقًا: إذا لم يعد حسابك موجودًا فقد حُذف.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>حاول تسجيل الدخول باسم المستخدم وكلمة المرور هذين: إذا أُرسل الطلب فسيُقال لك إنه بانتظار الموافقة.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>تحقّق من الحالة قبل الطلب مرة أخرى.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>اطّلع على دورك في الملف الشخصي قبل التبديل مرة أخرى.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>لم يصل ردّ الخادم بشأن %s، لذا لم يُرفق بعد. أرسله مرة أخرى: تعرض التذكرة كل ملف مرة واحدة.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>تعذّر تحميل بيانات لوحة المعلومات. يُرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>المحادثة</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>لم تُرسل. أرسلها مرة أخرى</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>تشغيل الرسالة الصوتية، %s من %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>إيقاف الرسالة الصوتية مؤقتًا، %s من %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>الرسالة الصوتية قيد التجهيز، %s من %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>تنزيل %s</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>فتح الصورة %s</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>فتح الفيديو %s</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>فتح الملف الصوتي %s</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>فتح الملف %s</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>لا تزال رسالة صوتية قيد الإرسال. إذا سجّلت الخروج الآن، فلن يتم إرسالها.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>لا يزال ملف قيد الإرسال. إذا سجّلت الخروج الآن، فلن يتم إرساله.</translation>
    </message>
</context>
</TS>