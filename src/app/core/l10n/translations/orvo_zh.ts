<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>%s / %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s / 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s B</source>
        <translation>%s B</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s GB</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s KB</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s MB</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>%s 位参会者</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s 张胸卡</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>超出字数限制 %s 个字符</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>已创建 %s 个，%s 个未能创建：会议室已被占用。</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s 天</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>单价 %s</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>日程共 %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>仍有 %s 项尚未报价。</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s 分钟</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>%s 项需要外部合作伙伴</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>%s 个从未回复</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>新增 %s</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s 条新通知</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s / %s 项</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s / %s 已签核</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>已签核 %s / %s · 等待 %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>%s 项待处理</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s 人</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>推荐者 %s · 被动者 %s · 贬损者 %s</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s 条评分</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s 条评分</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s 项已改期</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>已解决 %s 个</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>已创建 %s 个会议室预订。</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s 间会议室</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>布置 %s 天</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>今日有 %s 个空闲时段</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s 次参观</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>%s 项待决定</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>%s 项待报价</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>%s 项未分配会议室</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>已使用 %s%</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>到场率 %s%%（预计 %s 人）</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s，我们需要获得您的许可才能使用您的肖像。</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s天</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s天前</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s小时</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s小时%s分</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s小时前</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>空闲 %s 小时</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s分钟</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s分钟前</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>还有 %s 项</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 条新通知</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. 您希望探索的主要技术领域有哪些？</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. 您的主要业务挑战或重点领域是什么？</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. 哪些人会参加？他们分别担任什么职务？</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. 您希望解决哪些具体问题？</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. 您希望从本次活动中获得什么？</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>每个环节至少需要 15 分钟。</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>只有下列所有部门都签核后，预订才会获批。</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>客户经理预订日期，并说明需要各部门提供哪些支持。</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>基于客户领域的对话式或智能体演示。</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>回答几个问题，以便我们为您量身定制体验。</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>您的访问权限需要经理批准。批准后您会立即收到通知——现在可以关闭应用。</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>每个申请都由经理审核。获批后即可使用您设置的密码登录。</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>经理会审核该申请。获批后，请使用此用户名登录，并在首次登录时设置密码。</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>一个上午，
或整整
一周。</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>创建后会生成并显示一次性密码——请转交给对方，之后将无法找回。</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>为该客户问题打造的可运行原型。</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>入场券</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>授权通行</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>访客胸卡</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>到访信息</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>通过任意浏览器即时访问</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>访问申请已被拒绝</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>资助此活动的账户/业务线</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>账户已创建！</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>客户负责人</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>添加参会者</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>继续添加（%s/6）</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>添加一天</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>添加一个小写字母</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>添加一个数字</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>添加一个符号（@ $ ! % * ? &amp; #）</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>添加一个大写字母</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>再添加一位参会者</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>再添加一天</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>添加环节</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>添加本次参观的参会者信息（可选）</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>添加价格</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>添加本次参观的来访人员，系统会在此生成他们的胸卡，可直接打印。</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>添加到您的日历</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>补充说明</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>下午</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>日程与会议室</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>敏捷空间</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>敏捷空间、简报室、会议厅和思考空间——可单独预订，审批流程与完整的客户接洽相同。</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>敏捷空间、简报室、会议厅或思考空间</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>已与客户达成一致</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>全部 %s 项签核均已完成。</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>所有操作</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>所有资源</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>已全部处理完毕！</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>所有日期</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>所有部门均已签核</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>全部时间 · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>已有访问权限？登录</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>管理员可以将您加入技术与设计、市场营销或业务部门。</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>有高管赞助人参与</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>现场展示现有产品，并针对受众定制。</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>回答问题，帮助我们做好准备</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>该部门的任意一位成员均可签核。共需三个签核——每个部门一个。</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>关于会议室、来宾或接待，有什么需要他们了解的吗？</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>团队需要了解的任何信息…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple、Outlook 桌面版或其他</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>审批部门</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>批准 %s（%s）</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>批准预订</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>批准用户</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>确认 Wear OS 手表上显示的代码</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>批准此预订？</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>所有部门签核后方可获批。</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>已批准，但未能设置部门：%s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>已归档的对话</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>确定要取消此预订吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>确定要删除 %s 吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>部门已成功更新！</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>约 40 人，含午餐。</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>到达时间、司机、特殊需求</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>要求更改日期</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>要求更改时间</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>请向邀请您的人索取新链接。</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>要求修改信息</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>评估于 %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>先评估，再预订，后获批。</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>转化为预订的评估</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>分配角色</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>至少 %s 个字符</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>至少 2 个字符</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>必须至少选择一个角色。</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>附加文件</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>附上负责人审批</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>附件（%s）</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>附件（可选）</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>参会者（%s）</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>参会者（可选）</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>参会人数超出会议室容量（%s 人）</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>必须更新</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>请立即更新以继续使用本应用。</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>请更新以继续使用本应用。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>审计</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>当前可用</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>可选时间</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>头像已成功更新！</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>平均参会人数</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>平均费用</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>平均契合度得分</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>各维度平均分，1 至 5 分。</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>平均得分（已批准）</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>平均得分（未批准）</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>平均签核天数</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>返回预订选项</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>胸卡</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>袋子已备好</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>乐队或音乐</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>横幅已制作</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>领取胸卡之前</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>生物识别登录失败：%s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>预订</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>预订 %s</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>预订会议室</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>立即预订</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>已预订</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>预订人</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>预订详情</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>必须提供预订 ID</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>预订信息</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>预订已成功批准！</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>预订已取消</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>预订已成功创建！</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>预订表单面板</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>未找到预订</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>预订通知</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>预订申请将显示在这里</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>预订已成功改期！状态已变更为“审核中”。</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>预订已成功分享</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>预订已成功更新！</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>预订已成功更新！状态已变更为“审核中”。</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>预订：%s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>预订</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>组织简介</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>问题简述</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>简报室</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>带上您的
客户
来 Orvo。</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>预算已批准</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>预算周期</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>预算清单</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>缺陷</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>在此安排当天日程。发布后即会预订会议室。</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>最繁忙时段</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>业务</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>按行业</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>高管或媒体将出席</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>取消预订</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>取消此预订。适用于已获批但需要取消的预订。</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>取消原因</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>取消原因（可选）</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>无法预订过去的日期</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>无法预订过去的时间</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>容量：%s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>餐饮供应商</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>需租用的椅子</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>需要
修改</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>修改价格</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>提出的修改请求</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>更改状态</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>签到</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>已完成的检查项</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>选择新日期</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>选择会议室</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>选择参观或创新交流会</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>选择客户接洽类型。</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>选择参观体验类型</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>可以预订。Orvo 参观、创新交流会和黑客松均可选择——上方路径仅为建议，并非限制。</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>点击可用日期进行改期</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>客户参观、客户接洽与活动——统一入口。</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>已评估客户</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>关闭面板</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>鸡尾酒会</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>茶歇</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>即将到来</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>命令面板</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>压缩文件</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>会议厅</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>确认价格</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>由 %s 确认</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>连接手表</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>内容已在现场加载并测试</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>企业邮箱</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>企业用户名</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>成本与空间</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>无法预订</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>无法导出胸卡：%s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>无法加载仪表板。</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>无法加载这些筛选条件的数据：当前显示的是之前筛选条件的数据。</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>无法加载此部分。</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>无法打开日历文件。</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>无法打开日历。</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>无法打印胸卡：%s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>无法连接服务器。</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>无法识别您的指纹，请重试。</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>无法保存。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>无法建立安全连接。请检查设备的日期和时间，或尝试其他网络。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>无法连接服务器，请稍后重试。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>创建预订</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>创建邀请</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>创建新用户</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>创建支持工单</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>已创建</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>由 %s 创建</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>正在创建工单...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>已评估的客户</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>仪表板</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>占用天数</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>决策天数</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>提案天数</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>报价天数</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>交易状态</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>涉及的交易金额（BRL）</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>说明您的需求</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>说明您的团队需要什么，并附上费用估算。市场营销部门会确认价格并提交提案。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>精心设计的叙事，而非通用模板。</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>问题的详细描述</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>评估结果是否准确？</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>已收集饮食限制</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>放弃此预订？</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>不重复的客户，按最近一次参观统计。</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>不要在下次会议中强求更高的分数，把差距当作沟通切入点。</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>直接下载 APK</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>下载文件</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>下载 PDF</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>全部下载（%s）</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>下载失败：%s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>下载适用于您平台的版本</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>下载安装程序（.exe）</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>下载 tar.gz</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>已下载：%s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>正在下载 %s</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>正在下载文档...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>将下载一个 .ics 文件。</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>客户接洽 · 日期</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>各部门审核各自负责的部分</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>各部门审核各自负责的部分。可提醒仍未处理的人员。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>需要修改</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>已要求修改</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>编辑会议室预订</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>编辑环节</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>编辑信息</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>已要求修改</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>已成功发出修改请求</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>工作量由系统测量，质量来自活动后的评分。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>电子邮箱（可选）</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>请填写电子邮箱</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>电子邮箱*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>请填写员工编号</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>结束时间必须晚于开始时间</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>客户接洽</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>客户接洽详情</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>客户接洽类型</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>合作已验证</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>客户接洽</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>参与、活动和会议室预订在同一坐标轴上。</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>请输入至少为 1 的数量。</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>请输入有效的电子邮箱</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>请输入有效的价格。</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>输入组织/公司名称</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>输入您的员工编号</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>输入您的姓名</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>输入您的密码</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>企业级解决方案</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>面向现代办公的企业级日程安排系统。
管理参观、会议室预订和容量，
并在所有平台接收实时通知。</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>播放音频出错</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>加载预订出错</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>加载预订列表出错</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>批准预订出错：%s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>取消预订出错：%s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>复制链接出错：%s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>创建预订出错：%s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>创建工单出错：%s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>加载日程出错</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>加载可用时间出错：%s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>加载草稿出错：%s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>加载通知出错</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>加载会议室出错</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>打开下载链接出错：%s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>选择文件出错：%s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>发出修改请求出错：%s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>发出改期请求出错：%s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>预订改期出错：%s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>发送 GIF 出错：%s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>发送消息出错：%s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>分享出错：%s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>更新预订出错：%s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>更新状态出错：%s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>上传文件出错：%s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>错误：%s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>预估费用（BRL）</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>预估单价（可选）</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>活动与交易信息</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>活动类型</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>活动已成功添加到您的日历！</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Orvo 活动</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>活动日</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>活动天数</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>请填写活动名称</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>活动视觉识别</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>活动与会议室预订一目了然。</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>每个环节都需要名称。</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>各团队说明各自的需求；由您确认价格并提交提案。</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>部门内所有人都签核后，该部门才算完成。</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Orvo 的一切</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>您队列中的事项均已签核。</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel 电子表格</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>预期成果已确定</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>所需的体验项目。</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>要打造的体验：原型、沉浸式、视频、演示。</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>要交付的体验</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期时间</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>7 天后到期</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>说明需要修改的内容...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>说明需要改期的原因...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>说明取消此预订的原因...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>外部合作伙伴</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>额外的屏幕或投影仪</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>预订会议室失败：%s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>下载音频失败</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>加载 PDF 失败：%s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>加载图片失败</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>加载问卷失败</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>打开文档失败：%s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>分享预订失败</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>无法开始下载</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>上传 %s 失败</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>无法上传 %s：%s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>已准备好故障备用方案</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>功能需求</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>功能丰富</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>活动结束后的反馈会分别发送给各部门——每个团队都能了解自己负责部分的情况。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>文件过大。最大为 %sMB</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>文件类型：%s
大小：%s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>填充测试数据</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>填充模拟数据</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>正在完成上一条语音消息…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>正在完成语音消息…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>首次响应</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>选择日期前先回答五个问题。目的不是批准或拒绝该客户，而是选择合适的切入节奏。</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>餐饮</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>四间会议室，
按小时
预订。</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>全天空闲</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>当前空闲</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>从首个需求到提案。</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>姓名（可选）</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>姓名*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>资金</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>家具与设备</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF 动图</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>赠品有库存</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>将以消息形式发送给对方。</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 日历</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>绿色表示空闲，橙色显示占用截止时间。</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>由引导者带领、客户亲手构建的环节。</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>黑客松</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>黑客松（全天）</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>硬件已检查（音频、视频、AR）</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>已预订酒店</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>已预订时长占开放时长的比例。</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>申请如何变成活动</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>各团队表现如何？</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>多少套</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>多少份餐</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>多少人</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>被评估客户的准备程度。</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>已评估客户的结果分布。</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>空间使用情况</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>紧急程度</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>您的姓名显示方式</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>我同意，显示我的胸卡</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>我不同意</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>图片必须小于 10MB</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>沉浸式空间：投影、声音与互动。</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>审核原因</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>已纳入提案</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>信息已修改</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>给各团队的初步提案</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>创新交流会</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>创新交流会（7 小时）</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>已完成诚信审查</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>内部备注</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>电子邮箱无效</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>时间无效。</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>邀请已成功创建！</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>邀请链接已复制到剪贴板！</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>这些资料绝不会出售，您可以随时要求我们删除。</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>即企业邮箱的前半部分——@ 之前的所有内容。</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>尚未定价的项目</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>加入于 %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>只需标注您已知的内容。之后各团队会与您一起将其细化为详细计划——此处无需填写数字或供应商。</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>继续编辑</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>请始终佩戴胸卡并保持可见</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>自助终端</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>布局已确定</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>未纳入</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>仅限字母、数字、点、连字符和下划线</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>现场产品演示</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>加载更多</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>加载更多</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>正在加载可用时段...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>已安排本地交通</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>后勤</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>后勤细节</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>重试前请先查看议程。</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>重试前请先查看该部门的签核。</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>其他人在此期间保存了这份清单。现在它同时显示了对方和您的更改：请检查后再次保存。</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>重试前请先查看预订的状态。</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>重试前请先查看预算。</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>这项已经保存：预算中已显示，没有再次发送。</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>再发送一份之前，请先查看邀请列表。</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>再次预订前，请先查看该会议室当天的预订。</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>再次更改前，请先查看工单的状态。</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>重试前请先查看该用户的信息。</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>请查看手表：代码被接受后它就会登录。</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>重试前请先查看您的个人资料。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>午餐</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>管理角色</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>经理</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>全部已读</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>市场营销</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>由市场营销部门确认最终价格。</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>物料</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>最多：%s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>最多允许 6 个文件</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>可能需要外部合作伙伴或设备</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>消息（可选）</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>缺少必要的预订信息</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>上午</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>最常来访</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>最多需求</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>多日协作黑客松活动</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>多日创新研讨，需提前 5 周准备</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>必须至少为 1</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>必须包含大写字母、小写字母、数字和特殊字符</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>我的部门</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>我的预订</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>我的部门</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>我的手表</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>需要修改</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>需要改期</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>未获批准</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>各团队的 NPS 与投入</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>姓名不能为空</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>请填写姓名</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>姓名至少需要 2 个字符</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>姓名或小组</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>活动命名、主视觉及延展物料。</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>需要
改期</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>需要外部合作伙伴</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>需提前 %s 个工作日预订。最早可选：%s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>需要外部合作伙伴</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>需要修改</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>需要餐饮</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>需要印刷物或赠品</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>需要改期</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>需要常规房间以外的空间</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>新建预订</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>新建邀请</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>新通知</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>新请求</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>新建工单</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>新建工单</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>新建用户</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>获取新代码</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>新密码至少需要 8 个字符</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>新申请</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>下一张胸卡</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>已规划后续步骤</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>下次只需轻触即可登录，无需输入密码。</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>接下来</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>下周</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>昵称（登录名）</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>请填写昵称</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>昵称至少需要 2 个字符</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>暂无预订</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>未设置 QARN 账户——没有可接收提案的对象。</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>还没有账户？申请访问权限</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>未找到操作日志</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>此范围内没有已发布的日程。</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>暂无日程。</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>此范围内暂无评估数据。</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>尚未添加参会者。点击“添加参会者”以添加访客信息。</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>尚无登记的参会者</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>该日期没有可用时段</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>此设备未录入生物识别信息。</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>周末不可预订</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>此范围内没有预算。</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>无法连接服务器。您的会话和工作内容均已保留。</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>暂无对话</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>此期间暂无数据。</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>尚未决定。</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>没有活动</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>本月没有活动</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>暂无历史记录</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>没有网络连接。请检查 Wi-Fi 或移动数据。</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>未找到邀请</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>没有麦克风</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>今天已无空闲时段</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>没有更多通知</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>没有通知</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>暂无活动后评分。</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>暂无问卷回答</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>暂无回复。</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>无会议室</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>此范围内没有工单。</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>暂无工单</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>该日期没有可用时段</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>未找到用户</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>该部门尚无负责人——请联系管理员分配。</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>未获批准</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>无需</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>未获批准</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>尚未发送</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>尚未说明任何需求。</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>这里还没有内容。</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>此范围内没有内容。</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>没有匹配的结果。</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>今天没有安排。</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>今日无安排。</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>没有待您处理的事项。</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>通知已删除</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>新版本：</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>有新版本可用！</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>目标 / 兴趣</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>目标 / 对 Orvo 的兴趣（可选）</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>其中已获批</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>添加后，您的日历会将该时段显示为忙碌。</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>每人生成一张访客胸卡。</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>一个应用，覆盖所有设备。各平台无缝同步。</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>一个小写字母</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>一个数字</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>每个部门由一人签核</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>一个特殊字符</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>一个大写字母</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>一次性密码</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>只能选择仍可预订的日期。</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>仅限字母、数字、点和下划线</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>仅填写企业邮箱中 @ 之前的部分。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开放</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>打开 Orvo Desk</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>在手机上打开 Orvo Desk 并输入</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>提交工单后，支持团队会在此答复。</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>查看胸卡</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>查看通知</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>在手表上打开应用，并输入其显示的代码。</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>打开后即可保存。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>可选。技术与设计部门会给出完整提案，说明将构建和展示的内容。</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>或下拉刷新</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>组织描述（可选）</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>组织信息</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>组织名称</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>组织类型</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>请填写组织名称</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo 入场券
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | 企业办公参观日程管理系统</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo 契合度评估</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo 创新中心 · 圣保罗</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo 创新中心，圣保罗</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Orvo 参观</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo 参观（2-4 小时）</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo 参观占用一个上午或下午，前后会预留布置和撤场时间。创新交流会和黑客松则持续数天。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>其他时段</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>成果</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>超出 %s-%s。仍可预订，只是需要告知团队。</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>超出开放时间（08:00–19:00）。</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>待审核</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>已预留停车位</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>合作伙伴</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>合作伙伴（如已知）</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>请将此密码转交给 %s。它仅在此时显示，之后无法找回。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>密码已成功修改！</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>密码不符合全部要求</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>请填写密码</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>密码至少需要 8 个字符</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>密码至少 8 个字符，且须包含大写字母、小写字母、数字和特殊字符</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>密码必须至少包含一个大写字母、一个小写字母、一个数字和一个特殊字符</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>密码已成功重置！</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>密码已成功设置</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>可直接粘贴完整邮箱——系统会自动去掉 @ 之后的部分。</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>待批准</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>待批准（%s）</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>有外地来宾</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>参与的 Tech &amp; Design 人员</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>出行人数</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>按类型统计，不含被拒绝的项目。</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>已预约摄影师或摄像师</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>参观期间会在会议室和体验环节中拍摄照片。</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>实体模型</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>人们可触摸、移动或互动的实体装置。</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>选择日期、介绍客户、等待批准。然后为每位参会者打印一张胸卡——含二维码和挂绳打孔标记。</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>选择新日期</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>选择新时间</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>选择会议室以查看今日空闲时段。</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>选择时间</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>选择一个可用日期以继续</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>请至少选择一天。</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>选择一项以继续</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>选择一项以继续。预订需至少提前 %s 个工作日。</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>选择日期以及上午或下午。</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>选择时段。</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>在 Teams 上提醒</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>平台（可选）</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>请回答所有问题</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>请回答所有必答问题</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>请回答以下问题，帮助我们为您准备量身定制的体验。</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>请回答：%s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>请提前 15 分钟到达</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>请确认您的密码</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>请输入描述</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>请输入标题</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>请填写所有必填字段</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>请将此预订改至其他日期/时间。</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>请检查此预订并进行必要的修改。</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>请选择行业</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>请选择客户接洽类型</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>请为以下问题选择一个选项：%s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>请为以下问题至少选择一个选项：%s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>请至少选择一个目标受众</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>请选择组织类型</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>请设置新密码以继续</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>请注明组织类型</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>请注明类型</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>职位（显示在胸卡上）</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>创新交流会准备（次日）</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>创新交流会准备（当天下午）</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>请在前台出示此胸卡</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>演示文稿</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>每个环节都已指定演示者</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>无法预览</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>原日期</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>原时间</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>上一张胸卡</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>为此项目定价</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>全部打印（%s）</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>打印胸卡</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>为申请人打印胸卡</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>立即打印</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>印刷物已就绪</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>可拿在手中的打印、切割或 3D 打印物件。</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>问题陈述</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>问题陈述已撰写</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>问题陈述、合作验证与成果。</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>制作成片：案例、预告片或活动回顾。</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>个人资料设置</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>个人资料已成功更新！</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>提供组织和申请人详情</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>目的（可选）</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN 账户</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN：%s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>问卷</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>问卷回答</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>问卷已填写</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>快速通话、研讨会…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>快速参观或全天体验</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>已报价</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>请分别为每个团队评分——这样反馈才能传达给能改进的人。</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>准备情况</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>整装待发</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>就绪 · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>实时可用性、即时通知，
以及由前沿技术驱动的智能日程安排。</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>原因（可选）</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>最近记录</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>前台</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>前台与胸牌已交代</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>已完整彩排</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>拒绝用户</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>拒绝 %s 的访问申请？账户将被保留——对方会看到拒绝原因，并可再次申请。</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>关系阶段</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>松开即取消</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>续约洽谈，CIO 将出席。</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>租赁供应商</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>从外部租用或雇用需要更长时间。</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>重新打开列表</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>再次输入密码</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>要求修改</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>要求改期</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>申请访问权限</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>再次申请访问权限</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>申请已发送</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>已再次发送申请。</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>要求用户修改此预订。</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>要求用户将此预订改至其他日期/时间。</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>申请。
批准。
入场。</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>由 %s 申请——请在 Teams 上与其确认细节。</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>申请的体验项目</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>申请人信息</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>以 %s 身份申请访问权限</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>申请数量及获批数量。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>改期</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>需要改期</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>已要求改期</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>已要求改期</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>已成功发出改期请求</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>已改期</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>已预留</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>为 %s 重置密码</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>离开时请归还胸卡</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>打印前请检查正反两面</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>返工</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>租用机器人、4 人出差…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>%s 的角色</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>角色已成功更新！</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>会议室</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>会议室预订</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>必须提供会议室预订 ID</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>会议室信息</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>会议室预订已批准</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>会议室预订已取消</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>未找到会议室预订</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>会议室预订已改期</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>会议室预订已更新</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>会议室预订</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>会议室预订仅限周一至周五</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>会议室使用率</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>会议室</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>使用中的会议室</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>今日会议室</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>保存进度</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>保存的登录信息已过期，请重新输入密码。</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>正在评分…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>搜索 GIF</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>按描述搜索...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>搜索对话...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>在此页面搜索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>选择客户接洽类型</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>选择时段</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>选择目标受众</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>选择参观类型</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>选择一个对话开始聊天</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>选择工单以查看对话</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>选择目标受众</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>选择行业</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>发送消息</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>将提案发送至 QARN</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>提交评分</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>发送于 %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>已发送至 QARN</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>服务器错误（%s）。请重试。</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>服务器返回了无效响应。</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>设置开始和结束时间</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>布置</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>布置 + 撤场</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>分享预订</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>显示 %s 条，共 %s 条日志</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>将显示给对方</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>使用指纹登录？</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>代表此领域签核</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>正在退出登录...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>正在删除账户...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>签核进度</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>已签核</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>简化您的
办公日程安排</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>已安排同声传译</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>自 %s 起 · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>智能功能
助力现代团队</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>部分预订无法显示。</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>部分环节会被录像，您也可能受邀录制一段简短的感言。</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>有人提出申请</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>需要构建或制作原型</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>我们这边出了点问题，请稍后重试。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>音响系统已检查</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>场地</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>空间使用率</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>已在系统中预订场地</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>场地、接待、后勤、物料与资金。</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>注明组织类型</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>已梳理利益相关方</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>从建议的日程开始再调整——空白页面往往会一直空白。</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>已选择开始时间。</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>状态已更新为 %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>留在维修站</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>第 %s 步，共 %s 步</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>待勾选：%s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>待勾选：%s 及另外 %s 项</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>待填写：%s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>与高管层的战略会议。展示数字化转型案例。</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>您的应用版本已过时，不再受支持。</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>提交预订</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>提交工单</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>已提交</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>已商定成功指标</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>团队估算与市场营销部门确认价格的总和——未纳入的项目不计入。</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>供应商或合作伙伴</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>供应商或库存地点</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>支持工单</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>支持工单</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>支持工单</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>滑动切换 • 双指缩放 • 轻触隐藏</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>已切换为 %s 角色</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>圣保罗办公室</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>需租用的桌子</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>正在前往您的预订…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>目标受众</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>目标受众 *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>团队估算</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>团队表现与 NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>未能打开 Teams，已复制电子邮箱地址。</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>撤场</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>创新交流会撤场（前一天）</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>创新交流会撤场（当天上午）</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>技术与设计</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>技术与设计、市场和业务，并排对比。</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>技术重点</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>请告诉我们您评估的是哪位客户。</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>感谢您的反馈</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>资助此活动的账户。</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>评估会推荐其中一种，您可以从三种中任选。</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>该环节的结束时间早于开始时间。</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>预算清单为空。</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>客户将提供可用数据</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>将客户自己的数据变成可视化故事。</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>代码已过期。</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>日期已变更</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>日期已确认</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>结束时间必须晚于开始时间。</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>实时呈现手表屏幕。拖动可滚动，轻触可刷新。</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>期间概览</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>让人津津乐道的个性化惊喜。</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>活动议程</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>队列及其推进速度。</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>同一活动可以安排在不连续的日期。</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>客户经理和 BRM 用来规划客户接洽、预留场地并让每位访客顺利入场的日程平台。</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>服务器未确认新账户。</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>服务器响应超时，请重试。</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>服务器响应时间过长。您的更改可能已保存：请先检查再重试。</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>服务器的回复没有送达，而且更改并不存在：它没有被保存。请重试。</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>服务器的回复没有送达，因此这可能已经保存。%s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>服务器的回复没有送达，因此这可能已经保存。请先检查再重试。</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>服务器的响应过大。</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>场地</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>工单未发送：请重试上传失败的文件，或将其移除。</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>手表将拥有与此账户相同的访问权限。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>这样我们就无法在此为您签发胸卡</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>涉及一笔交易</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>他们希望看到使用自己数据的互动演示。</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>他们也在此签核：每个人在“我的部门”中打开此活动并各自签核。</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>思考空间</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>暂时无法为该客户安排日程。请先弥补上述差距。</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>此活动由 Orvo Desk 添加。</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>此邀请已失效。</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>此邀请链接已失效。</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>这是客户首次来访</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>这是您参加 %s 的访客胸卡。请在前台出示——打印件或手机显示均可。</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>此列表</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>这些素材可能会在内部及公开场合用于展示 Orvo 的活动。</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>此问题为必答题</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>您的消息发送前此工单已关闭：无法再在此发送。</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>这将占用 %s 天</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>这将关闭对话。工单状态将变为“%s”。</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>这将永久删除您的账户及所有相关数据。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>必须提供工单 ID</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>工单编号已复制</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>工单已成功创建！</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>未找到工单</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>工单</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>按类别统计的工单。</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>按优先级统计的工单。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>解决用时</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>尝试次数过多，请使用密码登录。</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>尝试次数过多，请稍后再试。</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>此范围内的前 6 名。</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>范围内总计</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>已预订差旅（航班）</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>类型（其他）</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>输入 DELETE 以确认</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>输入命令或搜索…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>输入手表上显示的六个字符。</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>正在输入...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>审核中</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>无法在此设备上打开下载链接</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>未授权</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>审核中</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>审核中</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>独立客户数</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>未知的面板类型：%s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>已恢复您上次未保存的更改。</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>更新评分</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>上传失败：%s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>紧急</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>使用生物识别</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>用户已成功批准！</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>用户已成功创建！</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>用户已成功删除！</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>请填写用户名</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>当前视角</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>访客须知</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>仅在所示日期和时间内有效</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>场地</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>评估结论</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>最低版本：</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>行业</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>以 %s 视角查看</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>正以 %s 视角查看</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>参观</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>参观详情</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>参观</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>参观、活动与会议室预订。</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>语音消息</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>等待管理员</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>等待用户</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>等待管理员处理</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>等待支持回复</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>等待用户回复</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>等待您回复</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>等待报价</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>等待批准。</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>等待申请人</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>等待您处理</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>等待支持处理</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>等待您处理</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>临时预订只能通过信息亭账户进行。</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>手表已连接</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>导视与标识已就位</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>未找到您要查找的内容。</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>我们需要获得您的许可才能使用您的肖像。</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>已保存 %s。经理批准后，您即可使用此用户名登录——无需再填写其他表单。您将在首次登录时设置密码。</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS 预览</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页版</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>网页应用</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>欢迎回来。</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>欢迎使用 Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>欢迎，%s。</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>各形式的成本，以及哪个房间已饱和。</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>客户想要达成的目标。</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>您希望学到或实现什么？</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>您需要什么？</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>各团队的需求，由市场营销部门定价。由您决定纳入哪些项目。</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>在 Orvo 会发生什么</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>这里会做什么？</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>我的用户名是什么？</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>业务背景是什么？客户希望做出什么决定？</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>会议的主题是什么？</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>您的企业用户名是什么？</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>用户反馈内容</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>客户经理的需求</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>做了哪些处理？（可选）</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>哪些做得好，哪些需要改进…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>您希望他们构建或展示什么？</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>您想预订什么？</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>客户的不足之处</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>每件物品的来源</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>申请进展</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>%s 负责签核哪些部门？</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>客户希望在哪些方面发力？</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>哪些房间</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>由谁批准支出</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>回头客，前 10 名。</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>分工</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>预订人是谁？</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>由谁构建</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>来访人员</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>申请人及所属组织。</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WiFi 网络</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi 密码</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>有合作伙伴参与</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>所有部门签核后，预订即获批准，相应日期会在日历上锁定。</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>撤回我的签核</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>没有电子邮件时，这是对方能看到的唯一说明。</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文档</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>您的 ORVO 之行</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>是，删除我的账户</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>您已受邀</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>您尚未被分配到任何部门。</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>您已提问，等待回复</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>您不能删除自己的账户</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>您没有执行此操作的权限。</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>您有一个关于 %s 的未完成申请。您的回答已保留。</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>您有一个未完成的申请。您的回答已保留。</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>此预订表单中有未保存的更改。如果现在离开，您的进度将会丢失。</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>您只能看到属于您部门的内容，并可向申请人索取缺少的信息。</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>经理批准您的申请后，您将使用它登录。至少 8 个字符，须包含大小写字母、数字和符号。</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>已全部处理完毕！</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>您的账户已成功创建。管理员将很快审核并批准您的访问权限。</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>您的账户已删除。</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>您的账户仍在等待批准。请联系管理员。</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>您的回答...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>您的预订将显示在这里</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>您的企业用户名和密码。</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>在 Wear OS 屏幕上查看您的一天</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>您之前的工单“%s”已创建：可在您的工单中找到。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>您的部门在审批流程中的环节。请签核，或向申请人索取缺少的内容。</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>您的评分已保存</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>您的会话已过期，请重新登录。</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>您的签核已记录</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>您的签核已撤回</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>您的用户名</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>您的参观仍将照常进行。到达后请联系 Orvo 团队，他们会为您安排入场事宜，并确认哪些内容可以录制。</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>您的手表正在登录。</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>位客户</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>例如：%s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>%s 天后</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS 设备</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>暂无评分</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>满分 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>今日已预订会议室</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>至 %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>本周参观</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ 移动 · Enter 打开 · Esc 关闭</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ 已添加到日历</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 类型：%s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 %s 参观</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 行业：%s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 预计参会人数：%s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 地点：Orvo 创新中心，圣保罗</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>页面未找到</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>内部项目</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux 设备</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>未收到通知数据</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>无法开启生物识别登录。</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>无法打开下载页面。请复制其地址并在浏览器中打开：</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>未提供下载地址。</translation>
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
        <translation>银行、金融服务与保险</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>零售与快消品</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>零售与包装消费品</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>生命科学与医疗健康</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>制药、医疗器械、医疗机构与支付方</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>制造业</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>工业、汽车、航空航天与流程制造</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>高科技</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>软件、半导体与平台</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>通信、媒体与信息服务</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>能源、资源与公用事业</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>旅游与酒店</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>航空公司、酒店、旅游与交通</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>公共服务</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>政府、教育与公共机构</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>商业服务</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>专业服务、咨询与 B2B 服务</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>以上未涵盖 — 可自行填写</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>您的请求已发送，但未收到回复，预订可能已经创建。再次发送前请先查看您的预订。</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>您的请求已发送，可在“我的预订”中查看。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>已编辑</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>编辑回复</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>参会人数</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>行业（可选）</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>从上次中断的地方继续？</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit、创新交流会或黑客松</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>在 Orvo 举办的讲座、全员大会或典礼</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>无法使用系统密钥环。请解锁后重试。</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>定制软件原型</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>沉浸式体验</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>视频或影片</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>数据故事或仪表板</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>AI 智能体或助手</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>互动装置</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>动手工作坊</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>客户惊喜时刻</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>还需 %s 个字符</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>还需 %s 个字符</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>取消于 %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>拒绝于 %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>经理的修改请求</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>经理要求改期</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>拒绝原因</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>活动 · 编辑</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>过去的日期</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>已满</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>已过</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>太早</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>这一天没有开放的时段。</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 个胸牌</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>一个预订最多 %s 名参与者。请移除 %s 名后继续。</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>此版本的应用无法显示部分问题，已略过：%s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>问卷的返回格式无法被此应用读取。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>预订已复制到剪贴板</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>通行证已复制到剪贴板</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>%s 的已确认预订将显示在这里</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s 个活动</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s 个活动</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>展开菜单</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>收起菜单</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>尚未准备好参与 Orvo</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>客户目前并不需要 Orvo 合作，或尚未做好准备。在进入赛道之前，Client Partner 应帮助客户厘清问题、争取高管支持、统一预期，并留出足够的探索空间。</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>在提议合作之前，先进行一次问题界定的沟通。</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>确定负责的高管以及他们需要做出的决策。</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>通过一次简短的启发会提升开放度，避免过早要求固定的范围。</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>一个快速圈</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>推荐 Skimwalk</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>有潜力，但在进行完整比赛之前，这个机会还需要更多动力或更清晰的方向。结合行业案例和通用能力的 Skimwalk 可以帮助评估客户，判断其是否已准备好站上发车格。</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>预约一次 Skimwalk，选用与客户挑战相近的行业案例。</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>借助参观来检验高管支持和探索意愿。</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>共同商定进入完整比赛需要满足哪些条件。</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>比赛时间到</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>客户非常适合 Innovation Exchange。这是一场为期 8 周的比赛，旨在把挑战转化为排好优先级的假设、原型以及有证据支撑的解决路径。</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>锁定 8 周的时间窗口和高管检查点。</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>在第一天之前共同写好挑战陈述。</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>明确客户希望在最后做出的决策。</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>打造冠军赛季</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>战略规划</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>客户不仅准备好了参加一场比赛。他们展现出参加锦标赛的最高契合度：强有力的支持、开放、时间，以及制定战略章程的雄心，从而在未来催生多场 Orvo 比赛。</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>围绕战略主题和目标安排高管议程。</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>梳理多个潜在比赛，并按价值、可行性和紧迫性排定优先级。</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>将战略章程转化为由实验、决策和未来合作组成的路线图。</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>客户如何看待这个问题？</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>问题越开放，就越适合探索性发现、创意构思和方案塑造。</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>客户心中已有解决方案，只是在寻求验证。</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>客户有偏好的解决方案，只接受有限的调整。</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>客户理解问题，但仍在评估几条备选路径。</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>客户清楚地了解机会空间，但希望探索不同的解决思路。</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>问题在很大程度上仍未明确，也不清楚需要哪种方法或技术来解决。</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>高管支持</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>是否有真正的高管支持？</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo 需要高管授权，才能在合作之后把假设转化为决策。</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>孤立的项目，之后没有推动决策的授权。没有最高管理层参与。</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>有业务部门感兴趣，但没有明确的高管发起人。</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>有高管发起人，但只是偶尔参与。</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>一位高级管理者积极跟进该项目，并帮助清除关键障碍。</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>一位最高管理层成员积极参与、亲自到场，并对该领域拥有决策权。</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>模糊性</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>客户对模糊性的容忍度如何？</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>当客户理解成果可能是可验证的学习而非固定范围时，契合度会提高。</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>期望在合作结束时获得完全明确的交付物，包括范围、时间表和价格。</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>接受有限的探索，但仍期望几乎完全可预测。</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>愿意接受假设，前提是有清晰的优先级排序和决策路径。</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>重视原型和学习，即使无法立即得到明确答案。</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>能够坦然地带着待测试的假设和原型结束合作。</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>时间安排如何？</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>赛道需要空间。更宽裕的时间安排能提高高质量完成完整周期的可能性。</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>非常紧急。问题本应早已解决。</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>可用时间非常有限；客户在寻求立即的答案。</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>有一些时间，但短期压力很大。</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>有合理的时间用于发现、对齐和初步原型设计。</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>时间安排足以支持一个完整的 Orvo 周期，至少 8 周。</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>开放度</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>客户对新的可能性有多开放？</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>当客户愿意发现新问题，而不只是确认已有观点时，Orvo 能创造更多价值。</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>需要确认已有观点，或验证总部要求的实施方案。</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>接受小幅变化，前提是不会明显改变最初的需求。</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>愿意质疑部分假设并比较备选方案。</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>对新的问题、模式和机会表现出好奇。</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>愿意发现超出原有背景的全新问题和解决方案。</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>提出发现式问题，把业务痛点与所要求的解决方案区分开。</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>弄清谁对业务结果负责，而不只是谁提出了项目需求。</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>把 Orvo 定位为在投入大量资金之前降低不确定性的方式。</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>确认是什么在驱动截止日期——真实的事件，还是习惯性的紧迫感。</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>带来一个其他行业的例子，先拓宽视野，再逐步聚焦。</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>推荐的 Orvo 路径</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>各维度得分</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>后续行动</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>下次沟通的指导建议</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>重新作答</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc：返回</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc 或按住两秒：退出登录</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>要从此屏幕退出登录吗？</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>屏幕将返回欢迎页面。</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>参与者全名</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI（银行、金融服务与保险）</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT（通信、媒体与技术）</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU（能源、资源与公用事业）</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>职位或职务</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>职位（可选）</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>角色（可选）</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>例如：决策者、影响者</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>尚无胸牌代码</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>全部下载</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>建议一天的安排</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>发布并预订会议室</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>分享邀请</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>替换日程？</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>当前的时间块将被删除，它们预订的会议室也会被释放。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>一家快速成长、正在实现核心业务现代化的公司。</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>一家具有强大创新议程的市场领先企业。</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>一家正在启动全面数字化转型的传统机构。</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>让管理层围绕共同的创新路线图达成一致。</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>全员大会、毕业典礼、技术讲座…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>业务负责人</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>高管层</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>活动名称</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>探索人工智能和云解决方案，迎接下一波增长。</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>创新团队</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>续约洽谈，CIO 将出席。</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>看到基于自身数据和流程构建的可运行演示。</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>技术团队</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>技术负责人</translation>
    </message>
    <message>
        <source>you</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>物理 AI</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>作用于物理世界的机器人与人工智能。</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>计算机视觉</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>读取图像与视频：检测、计数、安全。</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>面向数据与服务的 AI</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>基于客户数据的助手、智能体与决策。</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>物联网与互联运营</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>传感器、遥测以及对现场上报的响应。</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>数字孪生</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>工厂、产品或流程的实时模型，用于仿真。</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — AR、VR 与 MR</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>培训、引导式维护与沉浸式漫游。</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>网络安全</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>威胁检测、零信任、安全运营。</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>后量子密码学 (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>密钥、证书与数据的抗量子迁移。</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP 与企业核心</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>S/4HANA 转型、纯净核心与企业流程。</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>云与平台</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>迁移、着陆区与平台工程。</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>数据与分析</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>数据平台、治理与决策仪表板。</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>现有客户</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>政府机构</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>潜在客户</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>减少动态效果</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>动画和过渡立即结束</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>滑动查看全部 %s 张胸卡</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>查看所有胸卡</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>未发送：此工单已关闭</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>上传已取消：工单未提交</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>不会记住您的登录：系统密钥环未保存它。下次请重新登录。</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>服务器响应之前连接已断开。您的更改可能未保存：请先检查再重试。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>更换照片</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>无法重新附加：%s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>不支持的文件类型：%s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>最多 %s 个字符</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>您的工单可能已创建，但回复丢失了。再次发送前请先查看您的工单。</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>工单未创建。您可以重新发送。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>无法更新对话：%s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>无法更新列表：%s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>该账户已存在</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>创建 %s 的响应已丢失，但账户已创建。其一次性密码无法显示：请重置其密码，设置一个新密码再转交。</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>账户 %s 未创建。您可以再次创建。</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>正在准备麦克风…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>语音消息未能正确录制，未发送。请重新录制。</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>窗口已在首页打开：--open 需要一个地址，例如 --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>窗口已在首页打开：--open 接受的地址最多 %s 个字符；所给地址有 %s 个</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>窗口已在首页打开：--open 接受以“/”开头的本程序地址，例如 /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>预订未确认</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>服务器没有响应，预订可能已经完成。再次预订前请先查看该房间的时间安排。</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>服务器没有响应，房间未被预订。你可以再次预订。</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>未预订</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>未确认：请查看房间</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>账户 %s 已存在，但这些角色尚未设置：%s。请通过“管理角色”设置。</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>账户 %s 已存在，但这些角色可能尚未设置：%s。请通过“管理角色”检查。</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>账户 %s 已存在：是你之前的尝试创建的。请在列表中找到它以重置密码。</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>再次编辑之前，请打开预订并查看其信息。</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>再次评分之前，请查看您对该部门的评分。</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>再次保存即可继续：最坏的情况是评估被保存两次。</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>服务器的回复没有到达，因此还没有可分享的链接。请再次分享：再请求一次不会有问题。</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>请再次尝试修改：如果当前密码被拒绝，说明新密码已保存。</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>请再次设置：使用相同的新密码不会有问题。</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>请稍后再尝试登录：如果您的账户已不存在，说明它已被删除。</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>请用此用户名和密码尝试登录：如果申请已发送，系统会告诉您它正在等待批准。</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>再次申请之前，请先查看状态。</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>再次切换之前，请在个人资料中查看您的角色。</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>服务器对 %s 的回复没有到达，因此它还没有附加。请再次发送：工单中每个文件只显示一次。</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>无法加载仪表板数据。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>未发送。重新发送</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>播放语音消息，%s / %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>暂停语音消息，%s / %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>语音消息准备中，%s / %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>下载 %s</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>打开图片 %s</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>打开视频 %s</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>打开音频 %s</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>打开文件 %s</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>语音消息仍在发送中。如果现在退出登录，它将不会被发送。</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>文件仍在发送中。如果现在退出登录，它将不会被发送。</translation>
    </message>
</context>
</TS>