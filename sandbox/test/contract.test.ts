// The sandbox's answers checked against the record schemas the client parses them with.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { z } from 'zod';
import {
  activityEventSchema,
  auditEntrySchema,
  branchSchema,
  checkRunSchema,
  commitSchema,
  deploymentLogLineSchema,
  deploymentSchema,
  deploymentTargetSchema,
  environmentSchema,
  fileDiffSchema,
  gitHubStartSchema,
  healthStatusSchema,
  issueCommentSchema,
  issueSchema,
  notificationSchema,
  organizationMemberSchema,
  organizationSchema,
  pageSchema,
  projectSchema,
  pullRequestFileSchema,
  pullRequestSchema,
  refreshResultSchema,
  repositorySchema,
  reviewSchema,
  reviewThreadSchema,
  searchResultSchema,
  signInResultSchema,
  userSchema,
} from '@vantor/contract';
import type { ApiClient } from './sandbox-harness';
import { Harness } from './sandbox-harness';

let harness: Harness;
let api: ApiClient;
const ids: Record<string, string> = {};

const first = async (path: string): Promise<{ id: string } & Record<string, unknown>> => {
  const answer = await api.get<{ items: ({ id: string } & Record<string, unknown>)[] }>(path);
  const item = answer.body.items[0];
  if (!item) throw new Error(`${path} listed nothing`);
  return item;
};

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client();
  ids.organization = (await first('/organizations')).id;
  ids.project = (await first('/projects?q=orbisco')).id;
  ids.repository = (await first(`/repositories?project_id=${ids.project}&q=orbisco`)).id;
  ids.pullRequest = (
    await first(`/pull-requests?repository_id=${ids.repository}&status=merged`)
  ).id;
  const files = await api.get<{ id: string; binary: boolean }[]>(
    `/pull-requests/${ids.pullRequest}/files`,
  );
  ids.file = files.body.find((file) => !file.binary)?.id ?? '';
  ids.issue = (await first('/issues?per_page=1')).id;
  ids.deployment = (await first(`/deployments?project_id=${ids.project}`)).id;
});
afterAll(() => harness.stop());

const list = <T extends z.ZodType>(item: T) => z.array(item);

const READS: [path: () => string, schema: z.ZodType][] = [
  [() => '/users/me', userSchema],
  [() => '/health', healthStatusSchema],
  [() => '/organizations?per_page=50', pageSchema(organizationSchema)],
  [
    () => `/organizations/${ids.organization}/members?per_page=100`,
    pageSchema(organizationMemberSchema),
  ],
  [() => '/projects?per_page=100', pageSchema(projectSchema)],
  [() => `/projects/${ids.project}`, projectSchema],
  [() => '/repositories?per_page=100', pageSchema(repositorySchema)],
  [() => `/repositories/${ids.repository}`, repositorySchema],
  [() => `/repositories/${ids.repository}/branches?per_page=100`, pageSchema(branchSchema)],
  [() => `/repositories/${ids.repository}/commits?per_page=100`, pageSchema(commitSchema)],
  [
    () => `/repositories/${ids.repository}/pull-requests?per_page=100`,
    pageSchema(pullRequestSchema),
  ],
  [() => '/pull-requests?per_page=100', pageSchema(pullRequestSchema)],
  [() => `/pull-requests/${ids.pullRequest}`, pullRequestSchema],
  [() => `/pull-requests/${ids.pullRequest}/files`, list(pullRequestFileSchema)],
  [() => `/pull-requests/${ids.pullRequest}/files/${ids.file}/diff`, fileDiffSchema],
  [() => `/pull-requests/${ids.pullRequest}/commits`, list(commitSchema)],
  [() => `/pull-requests/${ids.pullRequest}/checks`, list(checkRunSchema)],
  [() => `/pull-requests/${ids.pullRequest}/reviews`, list(reviewSchema)],
  [() => `/pull-requests/${ids.pullRequest}/threads`, list(reviewThreadSchema)],
  [() => `/pull-requests/${ids.pullRequest}/deployments`, list(deploymentSchema)],
  [() => `/pull-requests/${ids.pullRequest}/timeline`, list(activityEventSchema)],
  [() => '/issues?per_page=100', pageSchema(issueSchema)],
  [() => `/issues/${ids.issue}/comments`, list(issueCommentSchema)],
  [() => '/environments?per_page=100', pageSchema(environmentSchema)],
  [() => '/deployment-targets?per_page=100', pageSchema(deploymentTargetSchema)],
  [() => '/deployments?per_page=100', pageSchema(deploymentSchema)],
  [() => `/deployments/${ids.deployment}`, deploymentSchema],
  [() => `/deployments/${ids.deployment}/logs`, list(deploymentLogLineSchema)],
  [() => '/activities?per_page=100', pageSchema(activityEventSchema)],
  [() => '/notifications?per_page=50', pageSchema(notificationSchema)],
  [() => '/search?q=orbisco', searchResultSchema],
  [() => `/audit?organization_id=${ids.organization}&per_page=100`, pageSchema(auditEntrySchema)],
  [() => '/auth/oauth/github', gitHubStartSchema],
];

function expectConforms(schema: z.ZodType, value: unknown, label: string): void {
  const result = schema.safeParse(value);
  expect(result.success, `${label}: ${JSON.stringify(result.error?.issues.slice(0, 3))}`).toBe(
    true,
  );
}

describe('reads', () => {
  it.each(
    READS.map(
      ([path, schema]) => [path.toString().replace(/^\(\) => /, ''), path, schema] as const,
    ),
  )('%s conforms', async (_label, path, schema) => {
    const answer = await api.get(path());
    expect(answer.status).toBe(200);
    expectConforms(schema, answer.body, path());
  });

  it('the truncated diff of the largest generated file conforms', async () => {
    const big = harness.platform.store.pullRequests.find(
      (pr) => pr.title === 'Snapshot every currency pair in the rate fixtures',
    );
    const files = await api.get<{ id: string }[]>(`/pull-requests/${big?.id}/files`);
    const diff = await api.get<{ truncated: boolean }>(
      `/pull-requests/${big?.id}/files/${files.body[0]?.id}/diff`,
    );
    expectConforms(fileDiffSchema, diff.body, 'truncated diff');
    expect(diff.body.truncated).toBe(true);
  });
});

describe('writes', () => {
  it('answers sign-in, refresh and the write endpoints with records the client reads', async () => {
    const { email, password } = harness.settings.user;
    const session = await harness.request('POST', '/api/v1/auth/login', {
      body: { email, password },
    });
    expectConforms(signInResultSchema, session.body, 'sign-in');
    const refreshToken = (session.body as { refresh_token: string }).refresh_token;
    expectConforms(
      refreshResultSchema,
      (
        await harness.request('POST', '/api/v1/auth/refresh', {
          body: { refresh_token: refreshToken },
        })
      ).body,
      'refresh',
    );

    expectConforms(
      userSchema,
      (await api.patch('/users/me', { name: 'Mara Quill' })).body,
      'profile',
    );
    const branch = await api.post(`/repositories/${ids.repository}/branches`, {
      name: 'feature/contract',
      from: 'develop',
    });
    expectConforms(branchSchema, branch.body, 'branch');
    const pr = await api.post<{ id: string }>(`/repositories/${ids.repository}/pull-requests`, {
      source_branch: 'feature/contract',
      target_branch: 'main',
      title: 'Contract',
      description: '',
      draft: false,
    });
    expectConforms(pullRequestSchema, pr.body, 'new pull request');
    const reviewer = harness.platform.store.users.find((user) => user.login === 'pnatarajan');
    expectConforms(
      pullRequestSchema,
      (await api.post(`/pull-requests/${pr.body.id}/reviewers`, { user_ids: [reviewer?.id] })).body,
      'reviewers',
    );
    expectConforms(
      pullRequestSchema,
      (await api.patch(`/pull-requests/${pr.body.id}`, { labels: ['docs'] })).body,
      'labels',
    );
    expectConforms(
      reviewSchema,
      (
        await api.post(`/pull-requests/${pr.body.id}/reviews`, {
          state: 'commented',
          body: 'Note',
          comments: [],
        })
      ).body,
      'review',
    );
    const files = await api.get<{ path: string }[]>(`/pull-requests/${pr.body.id}/files`);
    const thread = await api.post<{ id: string }>(`/pull-requests/${pr.body.id}/threads`, {
      path: files.body[0]?.path,
      line: 1,
      side: 'right',
      body: 'Hm',
    });
    expectConforms(reviewThreadSchema, thread.body, 'thread');
    expectConforms(
      reviewThreadSchema,
      (await api.post(`/threads/${thread.body.id}/resolve`, { resolved: true })).body,
      'resolve',
    );

    const member = await api.post(`/organizations/${ids.organization}/members`, {
      email: 'new.hire@brindlecove.dev',
      role: 'developer',
    });
    expectConforms(organizationMemberSchema, member.body, 'member');
    const project = await api.post(`/projects`, {
      organization_id: ids.organization,
      name: 'Contract',
      slug: 'contract',
      description: '',
    });
    expectConforms(projectSchema, project.body, 'project');
    const repository = await api.post(`/repositories`, {
      project_id: ids.project,
      name: 'contract-repo',
      clone_url: '',
      private: true,
    });
    expectConforms(repositorySchema, repository.body, 'repository');
    const issue = await api.post<{ id: string }>('/issues', {
      repository_id: ids.repository,
      title: 'Contract',
      body: '',
      labels: ['bug'],
      assignees: ['trenn'],
      milestone: null,
    });
    expectConforms(issueSchema, issue.body, 'issue');
    expectConforms(
      issueSchema,
      (await api.patch(`/issues/${issue.body.id}`, { state: 'closed' })).body,
      'issue change',
    );
    expectConforms(
      issueCommentSchema,
      (await api.post(`/issues/${issue.body.id}/comments`, { body: 'Done' })).body,
      'issue comment',
    );

    const target = await api.post<{ id: string }>('/deployment-targets', {
      project_id: ids.project,
      name: 'hook',
      kind: 'custom_webhook',
      config: { endpoint: 'https://hooks.example/deploy', secret: 'a-secret-of-enough-length' },
      strategy: 'canary',
    });
    expectConforms(deploymentTargetSchema, target.body, 'target');
    const environment = await api.post<{ id: string }>('/environments', {
      project_id: ids.project,
      name: 'Contract',
      slug: 'contract',
      kind: 'preview',
      branch: 'main',
      deployment_target_id: target.body.id,
      auto_deploy: false,
      protected: false,
    });
    expectConforms(environmentSchema, environment.body, 'environment');
    const run = await api.post<{ id: string }>(`/environments/${environment.body.id}/deploy`, {
      branch: 'main',
    });
    expectConforms(deploymentSchema, run.body, 'deployment');
    expectConforms(
      deploymentSchema,
      (await api.post(`/deployments/${run.body.id}/cancel`)).body,
      'cancel',
    );
  });

  it('never hands back a target’s signing secret or agent token', async () => {
    const target = await api.post<{ id: string; config: Record<string, string> }>(
      '/deployment-targets',
      {
        project_id: ids.project,
        name: 'agent',
        kind: 'vantor_agent',
        config: {
          agent_url: 'https://edge.example:9443',
          token: 'vat_live_abcdef',
          service: 'orbisco.service',
        },
        strategy: 'rolling',
      },
    );
    expect(target.body.config).toEqual({
      agent_url: 'https://edge.example:9443',
      service: 'orbisco.service',
    });
    const listed = await api.get<{ items: { id: string; config: unknown }[] }>(
      `/deployment-targets?project_id=${ids.project}`,
    );
    expect(JSON.stringify(listed.body)).not.toContain('vat_live_abcdef');
  });

  it('keeps a stored signing secret when an update leaves it out, and replaces it when given', async () => {
    const endpoint = 'https://hooks.example/deploy';
    const target = await api.post<{ id: string }>('/deployment-targets', {
      project_id: ids.project,
      name: 'hook',
      kind: 'custom_webhook',
      config: { endpoint, secret: 'the-first-secret-value' },
    });
    const stored = () => harness.platform.store.targets.require(target.body.id).write_only;
    expect(stored()).toEqual({ secret: 'the-first-secret-value' });

    const renamed = await api.patch<{ name: string; config: unknown }>(
      `/deployment-targets/${target.body.id}`,
      { name: 'hook 2', config: { endpoint } },
    );
    expect(renamed.body).toMatchObject({ name: 'hook 2', config: { endpoint } });
    expect(stored()).toEqual({ secret: 'the-first-secret-value' });

    const replaced = await api.patch(`/deployment-targets/${target.body.id}`, {
      config: { endpoint, secret: 'the-second-secret-value' },
    });
    expect(JSON.stringify(replaced.body)).not.toContain('secret-value');
    expect(stored()).toEqual({ secret: 'the-second-secret-value' });
  });
});
