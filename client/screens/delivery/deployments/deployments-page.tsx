import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the deployment list until it is built. */
export function DeploymentsPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Deployments" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the deployments of the project with their status and progress."
      />
    </div>
  );
}
