import type * as wire from '@vantor/contract';

// The sandbox creates records and edits them in place, so it holds the contract's shapes with
// every member and list writable; what it stores is still exactly what clients parse.
type Writable<T> = T extends readonly (infer Item)[]
  ? Writable<Item>[]
  : T extends object
    ? { -readonly [K in keyof T]: Writable<T[K]> }
    : T;

export type User = Writable<wire.User>;
// Members the sandbox sends beyond what clients read, or always fills where clients allow a gap.
export type Organization = Writable<wire.Organization> & { created_at: wire.Timestamp };
export type OrganizationMember = Writable<wire.OrganizationMember>;
export type Project = Writable<wire.Project>;
export type Repository = Writable<wire.Repository>;
export type Branch = Writable<wire.Branch>;
export type Commit = Writable<wire.Commit>;
export type Label = Writable<wire.Label>;
export type Milestone = Writable<wire.Milestone>;
export type ReviewRequest = Writable<wire.ReviewRequest>;
export type ChecksSummary = Writable<wire.ChecksSummary>;
export type PullRequest = Writable<wire.PullRequest>;
export type CheckRun = Writable<wire.CheckRun>;
export type PullRequestFile = Writable<wire.PullRequestFile>;
export type DiffSegment = Writable<wire.DiffSegment>;
export type DiffLine = Writable<wire.DiffLine>;
export type DiffHunk = Writable<wire.DiffHunk>;
export type FileDiff = Writable<wire.FileDiff>;
export type Review = Writable<wire.Review>;
export type ThreadComment = Writable<wire.ThreadComment>;
export type ReviewThread = Writable<wire.ReviewThread>;
export type DeploymentStep = Writable<wire.DeploymentStep>;
export type Deployment = Writable<wire.Deployment>;
export type DeploymentLogLine = Writable<wire.DeploymentLogLine>;
export type DeploymentTarget = Writable<wire.DeploymentTarget>;
export type Environment = Writable<wire.Environment> & { updated_at: wire.Timestamp };
export type ActivityEvent = Writable<wire.ActivityEvent>;
export type Notification = Writable<wire.Notification>;
export type Issue = Writable<wire.Issue>;
export type IssueComment = Writable<wire.IssueComment>;
export type SearchHit = Writable<wire.SearchHit>;
export type AuditEntry = Writable<wire.AuditEntry>;
export type DeploymentProgress = Writable<wire.DeploymentProgress>;
export type Page<T> = Writable<Omit<wire.Page<T>, 'items'>> & { items: T[] };
